// The widget as a Qt application drives it: real Qt input events on the offscreen platform,
// the regions Qt is asked to repaint, and the pixels Qt shows.
#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "host/form1.h"
#include "tests/qt/demo_ribbon.h"
#include "tests/qt/test_suites.h"

namespace zel::qt::testing {
namespace {

using Events = std::vector<std::string>;

// Every region Qt paints the widget with, until cleared.
class PaintRecorder : public QObject {
 public:
  // Declare a recorder after its widget, so that it goes first; Qt drops an event filter when the
  // filter object is destroyed.
  explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
  QRegion painted;
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Regions add up over several paints, so a test that wants one step's region has to clear
      // `painted` before that step.
      painted += static_cast<QPaintEvent*>(event)->region();
      ++paints;
    }
    // False passes the event on, so the widget still paints itself while being watched.
    return false;
  }
};

// The widget's pending paints done, so that what comes next is what a step repaints.
void Settle() {
  // Handling one round of events can queue another, such as a paint that follows an update, hence
  // several passes.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The same demo ribbon beside the widget, driven by hand: what it repaints is what the widget
// must ask Qt to repaint.
struct Twin {
  // The width goes from logical to device pixels and never below 1: 635 at a ratio of 1.5 is
  // 952.5, rounded to 953. The buffer's size is read from `ribbon`, so `ribbon` must stay declared
  // before `pixels`.
  explicit Twin(double ratio, int width = kDemoWidth)
      : ribbon(std::max(static_cast<int>(std::lround(width * ratio)), 1), ratio),
        pixels(static_cast<size_t>(ribbon.PixelWidth()) * 4 * ribbon.PixelHeight()) {
    host::FillDemoImageList(icons);
    FillLikeTheDemo(ribbon.Ribbon(), icons);
    // This first frame uses up the initial full repaint, so the next Render returns what a test's
    // own step changed.
    Render();
  }
  std::vector<PixelRect> Render() {
    return ribbon.Render(pixels.data(), ribbon.PixelWidth() * 4, PixelFormat::kRGBA8888);
  }
  // Takes a widget position, as the tests give to QTest::mouseMove, and scales it to the device
  // pixels the embedded ribbon works in.
  void MoveTo(QPoint logical) {
    const double r = ribbon.Scale();
    ribbon.PointerMove(static_cast<int>(logical.x() * r), static_cast<int>(logical.y() * r));
  }
  // Declared before `ribbon`, which is given its address, so the images are destroyed after the
  // ribbon.
  ImageList icons;
  EmbeddedRibbon ribbon;
  std::vector<uint8_t> pixels;
};

// Whether the widget shows exactly the twin's frame; the picture goes to `png` for a look.
void ExpectShows(RibbonWidget& widget, const Twin& twin, const QString& png) {
  // The same byte order as the twin renders in, so that rows can be compared as raw memory.
  const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGBA8888);
  QVERIFY(shown.save(png));
  // A failed check here returns from this helper only: the test is marked as failed, but its
  // caller runs on. The sizes must match before the rows are compared, or the reads below could
  // run past the twin's buffer.
  QCOMPARE(shown.width(), twin.ribbon.PixelWidth());
  QCOMPARE(shown.height(), twin.ribbon.PixelHeight());
  for (int y = 0; y < shown.height(); ++y) {
    const uchar* row = shown.constScanLine(y);
    const uint8_t* want =
        twin.pixels.data() + static_cast<size_t>(y) * twin.ribbon.PixelWidth() * 4;
    // Comparing a row at a time lets the failure name the first row that differs.
    if (std::memcmp(row, want, static_cast<size_t>(shown.width()) * 4) != 0) {
      QFAIL(qPrintable(QStringLiteral("row %1 differs from the ribbon's own frame").arg(y)));
    }
  }
}

QString OutputPng(const char* name) {
  // The literals are joined at compile time, so ZEL_BINARY_DIR must be a string literal. The
  // directory has to exist already, or saving the picture fails the test.
  return QStringLiteral(ZEL_BINARY_DIR "/tests/qt/") + QLatin1String(name) + ".png";
}

struct PointerStep {
  bool tab;  // else a button
  const char* caption;
};
using PointerSteps = std::vector<PointerStep>;

QPoint CentreOf(const ZelRibbon& r, const PointerStep& step) {
  return step.tab ? TabCentre(r, step.caption) : ButtonCentre(r, step.caption);
}

}  // namespace
}  // namespace zel::qt::testing

// The macro has to stand outside the namespaces, which is why they close above and open again
// below. It lets QTest carry these vectors in data columns.
Q_DECLARE_METATYPE(zel::qt::testing::Events)
Q_DECLARE_METATYPE(zel::qt::testing::PointerSteps)

namespace zel::qt::testing {

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the one
// it is named after. Each test builds its own widget, so no state passes from one to the next.
class RibbonWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  void clickRaisesTheEvent_data() {
    QTest::addColumn<PointerSteps>("clicks");
    QTest::addColumn<Events>("events");
    QTest::newRow("button INGRESO") << PointerSteps{{false, "INGRESO"}}
                                    << Events{"ButtonClick 0 INGRESO"};
    QTest::newRow("button SALIDA") << PointerSteps{{false, "SALIDA"}}
                                   << Events{"ButtonClick 1 SALIDA"};
    // MAS sits on the EXTRA tab, so the tab has to be clicked first; looking up a hidden button's
    // centre ends the whole run.
    QTest::newRow("tab EXTRA, then its button")
        << PointerSteps{{true, "EXTRA"}, {false, "MAS"}}
        << Events{"TabClick 9 EXTRA", "ButtonClick 2 MAS"};
  }
  void clickRaisesTheEvent() {
    QFETCH(PointerSteps, clicks);
    QFETCH(Events, events);
    DemoWidget demo;
    for (const PointerStep& step : clicks) {
      // Looked up anew for each step, because the click before may have changed the tab and with
      // it what is shown.
      const QPoint at = CentreOf(demo.widget.Ribbon(), step);
      QTest::mouseMove(&demo.widget, at);
      QTest::mouseClick(&demo.widget, Qt::LeftButton, {}, at);
    }
    // The whole log is compared, so an extra event or a wrong order fails as much as a missing
    // one.
    QCOMPARE(demo.events, events);
  }

  // The ribbon follows the widget's layout direction, also when it changes, and a click
  // lands on the button drawn there.
  void theLayoutDirectionMirrorsTheRibbon() {
    DemoWidget demo;
    QVERIFY(!demo.widget.Ribbon().RightToLeft());
    const QPoint plain = ButtonCentre(demo.widget.Ribbon(), "SALIDA");
    demo.widget.setLayoutDirection(Qt::RightToLeft);
    QVERIFY(demo.widget.Ribbon().RightToLeft());
    const QPoint salida = ButtonCentre(demo.widget.Ribbon(), "SALIDA");
    // Device pixels divided by the scale give the ribbon's width in the widget's own pixels.
    const double width = demo.widget.Embedded().PixelWidth() / demo.widget.Embedded().Scale();
    // Mirroring takes x to width - x, so the two centres add up to the width: at 635, a centre at
    // 100 moves to about 535. The 2 allows for centres cut to whole pixels.
    QVERIFY(std::abs(plain.x() + salida.x() - width) <= 2);
    QTest::mouseMove(&demo.widget, salida);
    QTest::mouseClick(&demo.widget, Qt::LeftButton, {}, salida);
    QCOMPARE(demo.events, Events{"ButtonClick 1 SALIDA"});
    demo.widget.setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!demo.widget.Ribbon().RightToLeft());
  }

  void aRightClickRaisesNothingAndAPressOutsideClicksNothing() {
    DemoWidget demo;
    const QPoint salida = ButtonCentre(demo.widget.Ribbon(), "SALIDA");
    QTest::mouseClick(&demo.widget, Qt::RightButton, {}, salida);
    // Pressed on the button, let go beside it: no click, as in the demo window.
    QTest::mousePress(&demo.widget, Qt::LeftButton, {}, salida);
    QTest::mouseMove(&demo.widget, QPoint(600, 100));
    QTest::mouseRelease(&demo.widget, Qt::LeftButton, {}, QPoint(600, 100));
    // One check at the end covers both gestures, since neither may leave anything in the log.
    QCOMPARE(demo.events, Events{});
  }

  void hoverRepaintsOnlyWhatChanged_data() {
    QTest::addColumn<PointerSteps>("moves");
    QTest::newRow("onto a button") << PointerSteps{{false, "SALIDA"}};
    QTest::newRow("onto a tab") << PointerSteps{{true, "EXTRA"}};
    QTest::newRow("from a button to the other") << PointerSteps{{false, "INGRESO"}, {false, "SALIDA"}};
    QTest::newRow("from a button to a tab") << PointerSteps{{false, "INGRESO"}, {true, "EXTRA"}};
  }
  // Each step is made on the twin and on the widget alike, and the region Qt painted must equal
  // the one the twin reports as changed.
  void hoverRepaintsOnlyWhatChanged() {
    QFETCH(PointerSteps, moves);
    DemoWidget demo;
    Twin twin(demo.widget.devicePixelRatioF());
    PaintRecorder recorder(demo.widget);
    Settle();
    for (const PointerStep& step : moves) {
      const QPoint at = CentreOf(demo.widget.Ribbon(), step);
      // Forgets the step before, so that `painted` holds this step's region alone.
      recorder.painted = QRegion();
      twin.MoveTo(at);
      const QRegion changed = LogicalRegion(twin.Render(), twin.ribbon.Scale());
      // An empty expectation would mean the step changed nothing, and the wait for a paint below
      // would then time out without saying why.
      QVERIFY(!changed.isEmpty());
      QTest::mouseMove(&demo.widget, at);
      QTRY_VERIFY(!recorder.painted.isEmpty());
      // The wait above ends at the first paint; this lets any that are still queued add their
      // regions before the comparison.
      Settle();
      QCOMPARE(recorder.painted, changed);
      // Equality alone would also pass if widget and twin both repainted everything, so a full
      // repaint is ruled out separately.
      QVERIFY(recorder.painted.boundingRect() != demo.widget.rect());
    }
  }

  void aMoveThatChangesNothingPaintsNothing() {
    DemoWidget demo;
    const QPoint salida = ButtonCentre(demo.widget.Ribbon(), "SALIDA");
    QTest::mouseMove(&demo.widget, salida);
    Settle();
    // Installed once the hover has been painted, so that only the second move, one pixel away and
    // still on SALIDA, can be counted.
    PaintRecorder recorder(demo.widget);
    QTest::mouseMove(&demo.widget, salida + QPoint(1, 1));
    Settle();
    QCOMPARE(recorder.paints, 0);
  }

  void showsWhatTheRibbonDraws() {
    DemoWidget demo;
    Twin twin(demo.widget.devicePixelRatioF());
    Settle();
    ExpectShows(demo.widget, twin, OutputPng("ribbon_widget"));
  }

  // A change the host makes between events (a theme here) reaches the screen through the loop.
  void aChangeFromTheHostIsShownByTheLoop() {
    DemoWidget demo;
    Settle();
    PaintRecorder recorder(demo.widget);
    demo.widget.Ribbon().SetTheme(2);
    QCOMPARE(recorder.paints, 0);  // nothing is drawn in the middle of the host's call
    QTRY_VERIFY(recorder.painted.contains(demo.widget.rect()));
    // A new twin has already rendered with theme 0, so it needs the theme set and a second Render
    // before its buffer holds the expected frame.
    Twin twin(demo.widget.devicePixelRatioF());
    twin.ribbon.Ribbon().SetTheme(2);
    twin.Render();
    ExpectShows(demo.widget, twin, OutputPng("ribbon_widget_silver"));
  }

  void resizeRelayoutsTheRibbon_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("ribbon_width");  // device-independent pixels
    QTest::newRow("narrower") << 300 << 300;
    QTest::newRow("wider") << 1200 << 1200;
    // A width of 0 can't be passed on as it is: lround gives 0 and the lower bound makes it 1
    // device pixel.
    QTest::newRow("nothing wide") << 0 << 1;  // the ribbon keeps a pixel
  }
  void resizeRelayoutsTheRibbon() {
    QFETCH(int, width);
    QFETCH(int, ribbon_width);
    DemoWidget demo;
    const double ratio = demo.widget.devicePixelRatioF();
    PaintRecorder recorder(demo.widget);
    demo.widget.resize(width, demo.widget.height());
    Settle();
    QCOMPARE(demo.widget.Embedded().PixelWidth(),
             std::max(static_cast<int>(std::lround(ribbon_width * ratio)), 1));
    QCOMPARE(demo.widget.sizeHint().height(), 116);
    // With no width there is no picture to compare, so that row checks just the ribbon's pixel
    // width and the height hint.
    if (width > 0) {
      // The ribbon reports its width in twips, 15 to a logical pixel whatever the ratio: 300
      // pixels give 4500 and 1200 give 18000.
      QCOMPARE(demo.widget.Ribbon().Width(), ribbon_width * 15.0f);
      QTRY_VERIFY(recorder.painted.contains(demo.widget.rect()));
      ExpectShows(demo.widget, Twin(ratio, width), OutputPng("ribbon_widget_resized"));
    }
  }

  void keysReachTheRibbon_data() {
    QTest::addColumn<QList<int>>("keys");
    // The mode travels as an int, so the column needs no metatype for the enum.
    QTest::addColumn<int>("mode");
    const int none = static_cast<int>(KeyboardMode::kNone);
    const int tips = static_cast<int>(KeyboardMode::kKeyTips);
    const int focus = static_cast<int>(KeyboardMode::kFocus);
    QTest::newRow("Alt alone") << QList<int>{Qt::Key_Alt} << tips;
    QTest::newRow("F10") << QList<int>{Qt::Key_F10} << tips;
    QTest::newRow("F10 twice") << QList<int>{Qt::Key_F10, Qt::Key_F10} << none;
    QTest::newRow("Alt, then Escape") << QList<int>{Qt::Key_Alt, Qt::Key_Escape} << none;
    QTest::newRow("Alt, then an arrow") << QList<int>{Qt::Key_Alt, Qt::Key_Right} << focus;
    QTest::newRow("Alt, then Tab") << QList<int>{Qt::Key_Alt, Qt::Key_Tab} << focus;
  }
  void keysReachTheRibbon() {
    QFETCH(QList<int>, keys);
    QFETCH(int, mode);
    DemoWidget demo;
    demo.widget.setFocus();
    // keyClick sends both press and release, so a lone Alt arrives as a complete tap.
    for (int key : keys) QTest::keyClick(&demo.widget, static_cast<Qt::Key>(key));
    QCOMPARE(static_cast<int>(demo.widget.Ribbon().KeyMode()), mode);
  }

  void keyTipsClickAButton() {
    DemoWidget demo;
    demo.widget.setFocus();
    PaintRecorder recorder(demo.widget);
    QTest::keyClick(&demo.widget, Qt::Key_Alt);
    Settle();
    QVERIFY(!recorder.painted.isEmpty());  // the KeyTips are drawn
    // The order matters: the buttons' KeyTips come up once the tab's has been typed, and the
    // helper can type only tips that are showing. The tab's choice also logs a TabClick, although
    // EMPRESA is the tab in view from the start.
    TypeKeyTipOf(demo, KeyItemKind::kTab, "1");
    TypeKeyTipOf(demo, KeyItemKind::kButton, "1");
    QCOMPARE(demo.events, (Events{"TabClick 1 EMPRESA", "ButtonClick 1 SALIDA"}));
    QCOMPARE(demo.widget.Ribbon().KeyMode(), KeyboardMode::kNone);
  }

  // Alt in the document brings the KeyTips up and the focus to the ribbon; leaving them gives
  // the focus back.
  void keyTipsFromAnywhereInTheWindow() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    ImageList icons;
    host::FillDemoImageList(icons);
    auto* ribbon = new RibbonWidget;
    FillLikeTheDemo(ribbon->Ribbon(), icons);
    auto* edit = new QLineEdit;
    // Adding the widgets to the layout makes them children of `window`, which deletes them, so
    // they are never deleted by hand.
    layout->addWidget(ribbon);
    layout->addWidget(edit);
    ribbon->TakeKeyTipsFrom(&window);
    window.show();
    window.activateWindow();
    // A widget has the focus only in an active window, so the focus checks below depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);  // a shortcut, not Alt alone
    QCOMPARE(ribbon->Ribbon().KeyMode(), KeyboardMode::kNone);
    QTest::keyClick(edit, Qt::Key_Alt);
    QCOMPARE(ribbon->Ribbon().KeyMode(), KeyboardMode::kKeyTips);
    QTRY_VERIFY(ribbon->hasFocus());
    // Sent to whichever widget holds the focus, as a real key press would be; by now that is the
    // ribbon.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(ribbon->Ribbon().KeyMode(), KeyboardMode::kNone);
    QTRY_VERIFY(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key_F10);
    QCOMPARE(ribbon->Ribbon().KeyMode(), KeyboardMode::kKeyTips);
    QTRY_VERIFY(ribbon->hasFocus());
    // A click in the document ends the KeyTips.
    edit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(ribbon->Ribbon().KeyMode(), KeyboardMode::kNone);
  }

  void tooltipShowsAfterRestingAndGoesOnLeaving() {
    DemoWidget demo;
    const QPoint ingreso = ButtonCentre(demo.widget.Ribbon(), "INGRESO");
    QTest::mouseMove(&demo.widget, ingreso);
    // The tip must not be there straight after the move: it appears after a rest, which the QTRY
    // check below waits out.
    QVERIFY(!demo.widget.Embedded().Tooltip());
    PaintRecorder recorder(demo.widget);
    QTRY_VERIFY(demo.widget.Embedded().Tooltip().has_value());
    QCOMPARE(demo.widget.Embedded().Tooltip()->text, std::string("Log in"));
    // Copied, so that its position stays usable whatever becomes of the ribbon's own tooltip.
    const TooltipInfo tip = *demo.widget.Embedded().Tooltip();
    const double ratio = demo.widget.devicePixelRatioF();
    // The tip's position is in device pixels, so it is divided by the ratio; 2 more pixels each
    // way reach just inside its corner.
    QTRY_VERIFY(recorder.painted.contains(QPoint(static_cast<int>(tip.x / ratio) + 2,
                                                 static_cast<int>(tip.y / ratio) + 2)));
    // The leave event is made by hand and sendEvent delivers it before returning, so the tip must
    // be gone at once, without a wait.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&demo.widget, &leave);
    QVERIFY(!demo.widget.Embedded().Tooltip());
  }

  // A rich tooltip's description reaches the host both ways: through Tooltip() and as the
  // widget's own tool tip, under its title.
  void richTooltipIsTheWidgetsToolTipWithItsDescription() {
    DemoWidget demo;
    ZelRibbon& r = demo.widget.Ribbon();
    r.SetButtonToolTipDescription(r.Tables().ButID[0], "Opens a session");
    r.Refresh();
    // From the other button first: a move to where the pointer already is moves nothing.
    QTest::mouseMove(&demo.widget, ButtonCentre(r, "SALIDA"));
    QTest::mouseMove(&demo.widget, ButtonCentre(r, "INGRESO"));
    QTRY_VERIFY(demo.widget.Embedded().Tooltip().has_value());
    QCOMPARE(demo.widget.Embedded().Tooltip()->description, std::string("Opens a session"));
    // Title and description are joined by a line break. This is waited for separately, since the
    // widget's tool tip may be set later than the ribbon's.
    QTRY_COMPARE(demo.widget.toolTip(), QStringLiteral("Log in\nOpens a session"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&demo.widget, &leave);
    QTRY_VERIFY(demo.widget.toolTip().isEmpty());
  }

  void sizeHintFollowsTheRibbonsHeight() {
    DemoWidget demo;
    QCOMPARE(demo.widget.sizeHint().height(), 116);
    QCOMPARE(demo.widget.minimumSizeHint().height(), 116);
    // A fixed vertical policy makes a layout keep the hinted height instead of stretching or
    // squeezing the ribbon.
    QCOMPARE(demo.widget.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
  }

 private:
  // Types the KeyTip shown for the item with `id`, one key per character.
  static void TypeKeyTipOf(DemoWidget& demo, KeyItemKind kind, const std::string& id) {
    std::string keys;
    for (const ShownKeyTip& tip : demo.widget.Ribbon().ShownKeyTips()) {
      // The kind has to match as well, because ids repeat between kinds: the tab EMPRESA and the
      // button SALIDA both have the id 1.
      if (tip.kind == kind && tip.id == id) keys = tip.keys;
    }
    // A failure returns from this helper only, so the calling test goes on without the keys having
    // been typed.
    QVERIFY2(!keys.empty(), ("no KeyTip shown for " + id).c_str());
    for (char c : keys) {
      // Relies on tips being made of A to Z and 0 to 9, which Qt numbers in sequence: 'C' becomes
      // Key_A + 2, which is Key_C, and '7' becomes Key_0 + 7.
      const int key = c >= 'A' && c <= 'Z' ? Qt::Key_A + (c - 'A') : Qt::Key_0 + (c - '0');
      QTest::keyClick(&demo.widget, static_cast<Qt::Key>(key));
    }
  }
};

// qExec returns 0 when every test passed, and main combines the suites' results into the exit
// code.
int RunRibbonWidgetTests(int argc, char** argv) {
  RibbonWidgetTest tests;
  return QTest::qExec(&tests, argc, argv);
}

}  // namespace zel::qt::testing

#include "ribbon_widget_test.moc"
