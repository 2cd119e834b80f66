// QAction bindings and pictures from Qt: a bound button shows and does what its action says, and
// a QIcon's pixmaps are the picture's densities, drawn at the screen's.
#include <QAction>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

#include "adapters/qt/button_lookup.h"
#include "tests/qt/demo_ribbon.h"
#include "tests/qt/test_suites.h"
#include "zelribbon/qt/pictures.h"

namespace zel::qt::testing {
namespace {

// SALIDA, shown on the first tab.
constexpr const char* kSalida = "1";

QImage Shown(RibbonWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGBA8888);
}

// The button's pixels as the widget shows them, in device pixels.
QImage ButtonPixels(RibbonWidget& widget, const std::string& id) {
  const std::optional<PixelRect> r = ShownButtonRect(widget.Ribbon(), id);
  if (!r) return {};
  const PixelRect device = widget.Embedded().ToBufferPixels(*r);
  return Shown(widget).copy(device.x, device.y, device.width, device.height);
}

QPixmap Filled(int size, const QColor& colour) {
  QPixmap pixmap(size, size);
  pixmap.fill(colour);
  return pixmap;
}

// The colour drawn at the centre of the shown icon of button `id`.
QColor IconCentre(RibbonWidget& widget, const std::string& id) {
  const std::optional<int> k = ShownButtonIndex(widget.Ribbon(), id);
  if (!k) return {};
  const ElementView icon = widget.Ribbon().Elements().Button_Icon(*k);
  const double ratio = widget.Embedded().Scale();
  const int x = static_cast<int>((icon.Left() + icon.Width() / 2) / 15 * ratio);
  const int y = static_cast<int>((icon.Top() + icon.Height() / 2) / 15 * ratio);
  return Shown(widget).pixelColor(x, y);
}

}  // namespace

class ActionsAndIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void aDisabledActionDimsItsButtonAndBlocksTheClick() {
    DemoWidget demo;
    QAction action(QStringLiteral("SALIDA"));
    QSignalSpy triggered(&action, &QAction::triggered);
    demo.widget.bindAction(kSalida, &action);
    QCoreApplication::processEvents();
    const QImage enabled = ButtonPixels(demo.widget, kSalida);
    action.setEnabled(false);
    QVERIFY(!demo.widget.Ribbon().ButtonEnabled(kSalida));
    QTRY_VERIFY(ButtonPixels(demo.widget, kSalida) != enabled);
    // Drawn as the ribbon draws a button disabled by the host.
    DemoWidget twin;
    twin.widget.Ribbon().SetButtonEnabled(kSalida, false);
    QCoreApplication::processEvents();
    QCOMPARE(ButtonPixels(demo.widget, kSalida), ButtonPixels(twin.widget, kSalida));

    const QPoint at = ButtonCentre(demo.widget.Ribbon(), "SALIDA");
    QTest::mouseMove(&demo.widget, at);
    QTest::mouseClick(&demo.widget, Qt::LeftButton, {}, at);
    QTest::qWait(20);
    QCOMPARE(triggered.count(), 0);
    action.setEnabled(true);
    QTest::mouseClick(&demo.widget, Qt::LeftButton, {}, at);
    QTRY_COMPARE(triggered.count(), 1);
    QCOMPARE(demo.events, std::vector<std::string>{"ButtonClick 1 SALIDA"});
  }

  void theButtonFollowsTheAction() {
    DemoWidget demo;
    QAction action(QStringLiteral("&Leave"));
    action.setToolTip(QStringLiteral("Leave the program"));
    demo.widget.bindAction(kSalida, &action);
    const ZelRibbon& r = demo.widget.Ribbon();
    const auto caption = [&] {
      return r.Elements().Button_Caption(*ShownButtonIndex(r, kSalida)).Caption();
    };
    QCOMPARE(caption(), std::string("Leave"));  // the mnemonic's ampersand is no caption
    QCOMPARE(r.Elements().ButMouse(*ShownButtonIndex(r, kSalida)).ToolTipText(),
             std::string("Leave the program"));
    action.setCheckable(true);
    action.setChecked(true);
    QVERIFY(r.ButtonChecked(kSalida));
    QTest::mouseClick(&demo.widget, Qt::LeftButton, {}, ButtonCentre(r, "Leave"));
    QTRY_VERIFY(!action.isChecked());  // the click toggles it, and the button follows
    QVERIFY(!r.ButtonChecked(kSalida));
    action.setVisible(false);
    QVERIFY(!r.ButtonEnabled(kSalida));  // a button cannot hide
    action.setVisible(true);
    QVERIFY(r.ButtonEnabled(kSalida));
    action.setIcon(QIcon(Filled(32, Qt::green)));
    QTRY_COMPARE(IconCentre(demo.widget, kSalida), QColor(Qt::green));
    action.setText(QStringLiteral("Quit"));
    QCOMPARE(caption(), std::string("Quit"));
  }

  // Destroyed on either side, the binding is gone: no dangling action, no dangling ribbon.
  void theBindingEndsWithEitherSide() {
    auto action = std::make_unique<QAction>(QStringLiteral("Leave"));
    {
      DemoWidget demo;
      demo.widget.bindAction(kSalida, action.get());
      auto doomed = std::make_unique<QAction>(QStringLiteral("Enter"));
      demo.widget.bindAction("0", doomed.get());
      doomed.reset();
      const QPoint at = ButtonCentre(demo.widget.Ribbon(), "Enter");
      QTest::mouseClick(&demo.widget, Qt::LeftButton, {}, at);
      QTest::qWait(10);
      // Another action for a button ends the first one's binding.
      QAction other(QStringLiteral("Other"));
      demo.widget.bindAction(kSalida, &other);
      action->setText(QStringLiteral("Not followed"));
      QCOMPARE(demo.widget.Ribbon().Tables().ButCaption[1], std::string("Other"));
    }
    action->setEnabled(false);
    action->setText(QStringLiteral("After the widget"));
  }

  void anUnknownButtonBindsNothing() {
    DemoWidget demo;
    QAction action(QStringLiteral("Nothing"));
    QTest::ignoreMessage(QtWarningMsg, "ZelRibbon: no button 'nope' to bind an action to");
    demo.widget.bindAction(QStringLiteral("nope"), &action);
    action.setEnabled(false);
    QVERIFY(demo.widget.Ribbon().ButtonEnabled(kSalida));
  }

  // Red at 1x, blue at 2x: the screen's density picks the drawing (1.5 takes the 2x one and
  // scales it down, losing nothing).
  void anIconsDenserPixmapIsDrawnOnADenserScreen() {
    QIcon icon;
    icon.addPixmap(Filled(32, Qt::red));
    icon.addPixmap(Filled(64, Qt::blue));
    const PicturePtr picture = PictureFromIcon(icon);
    QCOMPARE(picture->Width(), 32);
    QCOMPARE(picture->Variants().size(), size_t{1});
    QCOMPARE(picture->Variants().front().density, 2.0);

    DemoWidget demo;
    const ImageList icons = ImageListFromIcons({icon});
    demo.widget.Ribbon().SetImageList(&icons);
    demo.widget.Ribbon().SetButtonPicture(kSalida, 1);
    demo.widget.Ribbon().Refresh();
    const QColor want = demo.widget.devicePixelRatioF() > 1 ? QColor(Qt::blue) : QColor(Qt::red);
    QTRY_COMPARE(IconCentre(demo.widget, kSalida), want);
  }

  void pixelsArriveAsStraightRgba_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("ratio");
    QTest::newRow("premultiplied") << int{QImage::Format_ARGB32_Premultiplied} << 1.0;
    QTest::newRow("straight") << int{QImage::Format_ARGB32} << 1.0;
    QTest::newRow("bytes in order") << int{QImage::Format_RGBA8888} << 1.0;
    QTest::newRow("drawn at 2x") << int{QImage::Format_ARGB32} << 2.0;
  }
  void pixelsArriveAsStraightRgba() {
    QFETCH(int, format);
    QFETCH(double, ratio);
    QImage image(4, 2, static_cast<QImage::Format>(format));
    image.fill(QColor(0x20, 0x40, 0x80, 0x80));
    image.setPixelColor(0, 0, QColor(0xff, 0x00, 0x00, 0xff));
    image.setDevicePixelRatio(ratio);
    const PicturePtr picture = PictureFromImage(image);
    QCOMPARE(picture->Width(), static_cast<int>(4 / ratio));
    const Picture& pixels = ratio == 1 ? *picture : *picture->Variants().front().pixels;
    QCOMPARE(pixels.At(0, 0), 0xff0000ffu);
    // Premultiplying to store it rounds each channel, by one at most.
    const uint32_t half = pixels.At(3, 1);
    QCOMPARE(half >> 24, 0x80u);
    QVERIFY(std::abs(static_cast<int>(half & 0xff) - 0x20) <= 1);
    QVERIFY(std::abs(static_cast<int>((half >> 8) & 0xff) - 0x40) <= 1);
    QVERIFY(std::abs(static_cast<int>((half >> 16) & 0xff) - 0x80) <= 1);
    QVERIFY(!PictureFromImage(QImage()));
    QVERIFY(!PictureFromIcon(QIcon()));
  }
};

int RunActionsAndIconsTests(int argc, char** argv) {
  ActionsAndIconsTest tests;
  return QTest::qExec(&tests, argc, argv);
}

}  // namespace zel::qt::testing

#include "actions_and_icons_test.moc"
