// The widget follows the palette's darkness: a dark window colour, set on the widget or on
// the whole application, shows the ribbon in the dark colour scheme, and a light one brings
// the light scheme back; what the widget shows is the ribbon drawn in that scheme.
#include <QApplication>
#include <QPalette>
#include <QTest>

#include "tests/qt/demo_ribbon.h"
#include "tests/qt/test_suites.h"

namespace zel::qt::testing {
namespace {

QPalette WithWindow(QColor window) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, window);
  return palette;
}

// The mean lightness (0 to 255) of the rows under the tab strip, as the widget shows them.
int PanelLightness(RibbonWidget& widget) {
  const QImage shown = widget.grab().toImage();
  const int top = shown.height() / 4;
  const int bottom = shown.height() * 3 / 4;
  int64_t sum = 0, count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < shown.width(); x += 3) {
      sum += shown.pixelColor(x, y).lightness();
      ++count;
    }
  }
  return count == 0 ? 255 : static_cast<int>(sum / count);
}

// Lightness halfway; the dark scheme's panel is far below it, every light theme's far above.
constexpr int kHalfway = 128;

}  // namespace

class RibbonPaletteTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTheWidgetsPalette_data() {
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("dark");
    QTest::newRow("black") << QColor(0, 0, 0) << true;
    QTest::newRow("a dark grey") << QColor(0x35, 0x35, 0x35) << true;
    QTest::newRow("a dark blue") << QColor(0x10, 0x20, 0x50) << true;
    QTest::newRow("a light grey") << QColor(0xEF, 0xEF, 0xEF) << false;
    QTest::newRow("white") << QColor(255, 255, 255) << false;
  }
  void followsTheWidgetsPalette() {
    QFETCH(QColor, window);
    QFETCH(bool, dark);
    DemoWidget demo;
    demo.widget.setPalette(WithWindow(window));
    QTRY_COMPARE(demo.widget.Embedded().GetColorScheme() == ColorScheme::kDark, dark);
    QTRY_COMPARE(PanelLightness(demo.widget) < kHalfway, dark);
    // And back: the light palette brings the light scheme again.
    demo.widget.setPalette(WithWindow(QColor(0xF0, 0xF0, 0xF0)));
    QTRY_COMPARE(demo.widget.Embedded().GetColorScheme(), ColorScheme::kLight);
    QTRY_VERIFY(PanelLightness(demo.widget) >= kHalfway);
  }

  void followsTheApplicationsPalette() {
    const QPalette before = QApplication::palette();
    DemoWidget demo;
    QCOMPARE(demo.widget.Embedded().GetColorScheme(), ColorScheme::kLight);
    QApplication::setPalette(WithWindow(QColor(0x20, 0x20, 0x20)));
    QTRY_COMPARE(demo.widget.Embedded().GetColorScheme(), ColorScheme::kDark);
    QTRY_VERIFY(PanelLightness(demo.widget) < kHalfway);
    // A widget made while the application is dark starts dark.
    DemoWidget later;
    QCOMPARE(later.widget.Embedded().GetColorScheme(), ColorScheme::kDark);
    QApplication::setPalette(before);
    QTRY_COMPARE(demo.widget.Embedded().GetColorScheme(), ColorScheme::kLight);
    QTRY_COMPARE(later.widget.Embedded().GetColorScheme(), ColorScheme::kLight);
  }
};

int RunRibbonPaletteTests(int argc, char** argv) {
  RibbonPaletteTest tests;
  return QTest::qExec(&tests, argc, argv);
}

}  // namespace zel::qt::testing

#include "palette_scheme_test.moc"
