#include <zelribbon/qt/pictures.h>
#include <zelribbon/qt/ribbon_widget.h>
#include <zelribbon/zelribbon.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Theme or resource icons; each QIcon's 1x and 2x pixmaps become the picture's densities.
  const zel::ImageList icons = zel::qt::ImageListFromIcons(
      {QIcon::fromTheme("edit-paste", QIcon(":/paste.png")), QIcon(":/export.png")});

  QMainWindow window;  // after the icons, so that they outlive the ribbon
  auto* central = new QWidget(&window);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* ribbon =
      new zel::qt::RibbonWidget(central);  // as high as the ribbon, as wide as the layout
  auto* content = new QLabel("Your application here", central);
  layout->addWidget(ribbon);
  layout->addWidget(content, 1);
  window.setCentralWidget(central);

  zel::ZelRibbon& r = ribbon->Ribbon();
  r.SetTheme(2);  // "SILVER"
  r.SetImageList(&icons);
  r.AddTab("home", "Home");
  r.AddCat("clip", "home", "Clipboard", /*zDlgButton=*/true);
  r.AddButton("paste", "clip", "Paste", 1);
  r.AddButton("export", "clip", "Export", 2, /*zMore=*/true, "Export the document");
  r.SetButtonSplit("export", true);
  r.Refresh();

  // One action for the menu bar and the ribbon: text, icon, enabled and checked follow it.
  auto* paste = new QAction(QIcon::fromTheme("edit-paste"), "&Paste", &window);
  QObject::connect(paste, &QAction::triggered, content, [content] { content->setText("Pasted"); });
  window.menuBar()->addMenu("&Edit")->addAction(paste);
  ribbon->bindAction("paste", paste);

  // The split button's lower part opens its menu under it.
  auto* formats = new QMenu(&window);
  formats->addAction("As PDF");
  formats->addAction("As plain text");
  ribbon->setButtonMenu("export", formats);

  QObject::connect(ribbon, &zel::qt::RibbonWidget::buttonClicked, content,
                   [content](const QString& id, const QString& caption) {
                     if (id == "export") content->setText("Exported: " + caption);
                   });
  ribbon->TakeKeyTipsFrom(&window);  // Alt and F10 anywhere in the window show the KeyTips

  window.resize(640, 360);
  window.show();
  return app.exec();
}
