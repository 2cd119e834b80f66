// A Qt program of one's own against the installed widget: it fills a RibbonWidget, connects
// buttonClicked with the pointer-to-member connect, clicks the button with QTest and checks the
// signal came with the button's ID and caption. Prints "consumer ok" or what went wrong.
#include <zelribbon/qt/pictures.h>
#include <zelribbon/qt/ribbon_widget.h>
#include <zelribbon/zelribbon.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QPixmap square(32, 32);
  square.fill(Qt::darkCyan);
  const zel::ImageList icons = zel::qt::ImageListFromIcons({QIcon(square)});

  zel::qt::RibbonWidget ribbon;
  zel::ZelRibbon& r = ribbon.Ribbon();
  r.SetTheme(1);
  r.SetImageList(&icons);
  r.AddTab("home", "Home");
  r.AddCat("clip", "home", "Clipboard", false);
  r.AddButton("paste", "clip", "Paste", 1);
  r.Refresh();
  QString clicked;
  QObject::connect(&ribbon, &zel::qt::RibbonWidget::buttonClicked, &ribbon,
                   [&clicked](const QString& id, const QString& caption) {
                     clicked = id + QLatin1Char(' ') + caption;
                   });
  ribbon.resize(640, ribbon.sizeHint().height());
  ribbon.show();
  if (!QTest::qWaitForWindowExposed(&ribbon)) {
    std::printf("FAILED: the ribbon was never shown\n");
    return 1;
  }

  const zel::ElementView hit = r.Elements().ButMouse(1);
  const QPoint centre(static_cast<int>((hit.Left() + hit.Width() / 2) / 15),
                      static_cast<int>((hit.Top() + hit.Height() / 2) / 15));
  QTest::mouseMove(&ribbon, centre);
  QTest::mouseClick(&ribbon, Qt::LeftButton, {}, centre);
  if (clicked != QStringLiteral("paste Paste")) {
    std::printf("FAILED: buttonClicked gave '%s'\n", qPrintable(clicked));
    return 1;
  }
  std::printf("consumer ok: %s\n", qPrintable(clicked));
  return 0;
}
