// The widget's signals and button menus as a Qt application uses them: the signals carry what
// the ribbon's own handlers are given, after them, and a menu hung on a button opens under it
// from the pointer and the keyboard and closes on Escape.
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "adapters/qt/button_lookup.h"
#include "tests/qt/demo_ribbon.h"
#include "tests/qt/test_suites.h"

namespace zel::qt::testing {
namespace {

using Events = std::vector<std::string>;

// Where a step of a test points: a tab or button by caption, the launcher of the category with
// one, or the lower part (the mark's row) of a button.
enum class Target { kTab, kButton, kLauncher, kLowerPart };
struct Click {
  Target target;
  const char* caption;
};
using Clicks = std::vector<Click>;

QPoint LowerPartOf(const ZelRibbon& r, const std::string& caption) {
  const FamilyView& hits = r.Elements().ButMouse;
  for (int k : hits.LoadedIndexes()) {
    if (k != 0 && hits(k).Visible() && r.Elements().Button_Caption(k).Caption() == caption) {
      const ElementView e = hits(k);
      return QPoint(static_cast<int>((e.Left() + e.Width() / 2) / 15),
                    static_cast<int>((e.Top() + e.Height()) / 15) - 3);
    }
  }
  qFatal("nothing shown is captioned %s", caption.c_str());
}

QPoint LauncherCentre(const ZelRibbon& r) {
  const FamilyView& launchers = r.Elements().Cat_Dlg;
  for (int k : launchers.LoadedIndexes()) {
    if (k != 0 && launchers(k).Visible()) return CentreOf(launchers, k);
  }
  qFatal("no launcher is shown");
}

QPoint PointOf(const ZelRibbon& r, const Click& click) {
  switch (click.target) {
    case Target::kTab:
      return TabCentre(r, click.caption);
    case Target::kButton:
      return ButtonCentre(r, click.caption);
    case Target::kLauncher:
      return LauncherCentre(r);
    case Target::kLowerPart:
      return LowerPartOf(r, click.caption);
  }
  return {};
}

void ClickAt(RibbonWidget& widget, const Click& click) {
  const QPoint at = PointOf(widget.Ribbon(), click);
  QTest::mouseMove(&widget, at);
  QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
}

// How a test opens a button's menu.
enum class Opening { kPointer, kDown, kKeyTip };

// Types the KeyTip shown for an item, one key per character.
void TypeKeyTip(RibbonWidget& widget, KeyItemKind kind, const std::string& id) {
  std::string keys;
  for (const ShownKeyTip& tip : widget.Ribbon().ShownKeyTips()) {
    if (tip.kind == kind && tip.id == id) keys = tip.keys;
  }
  QVERIFY2(!keys.empty(), ("no KeyTip shown for " + id).c_str());
  for (char c : keys) {
    const int key = c >= 'A' && c <= 'Z' ? Qt::Key_A + (c - 'A') : Qt::Key_0 + (c - '0');
    QTest::keyClick(&widget, static_cast<Qt::Key>(key));
  }
}

// MAS, on the EXTRA tab, has the drop-down mark.
constexpr const char* kMarked = "2";

// The demo with its signals told in the same log as its handlers' events.
struct SignalledDemo : DemoWidget {
  SignalledDemo() {
    const auto log = [this](const char* name) {
      return [this, name](const QString& id, const QString& caption) {
        events.push_back(std::string(name) + " " + id.toStdString() + " " + caption.toStdString());
      };
    };
    QObject::connect(&widget, &RibbonWidget::tabClicked, &widget, log("tabClicked"));
    QObject::connect(&widget, &RibbonWidget::categoryClicked, &widget, log("categoryClicked"));
    QObject::connect(&widget, &RibbonWidget::buttonClicked, &widget, log("buttonClicked"));
    QObject::connect(
        &widget, &RibbonWidget::buttonDropDown, &widget,
        [this](const QString& id, const QString& caption, const QRect& rect) {
          events.push_back("buttonDropDown " + id.toStdString() + " " + caption.toStdString());
          drop_down_rects.push_back(rect);
        });
  }
  std::vector<QRect> drop_down_rects;
};

}  // namespace
}  // namespace zel::qt::testing

Q_DECLARE_METATYPE(zel::qt::testing::Clicks)
Q_DECLARE_METATYPE(zel::qt::testing::Opening)

namespace zel::qt::testing {

class RibbonSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void signalsFollowTheHandlers_data() {
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<bool>("split");
    QTest::addColumn<Events>("events");
    QTest::newRow("button") << Clicks{{Target::kButton, "SALIDA"}} << false
                            << Events{"ButtonClick 1 SALIDA", "buttonClicked 1 SALIDA"};
    QTest::newRow("tab") << Clicks{{Target::kTab, "EXTRA"}} << false
                         << Events{"TabClick 9 EXTRA", "tabClicked 9 EXTRA"};
    QTest::newRow("launcher") << Clicks{{Target::kLauncher, ""}} << false
                              << Events{"CatClick 2 USUARIO", "categoryClicked 2 USUARIO"};
    QTest::newRow("split button's lower part")
        << Clicks{{Target::kTab, "EXTRA"}, {Target::kLowerPart, "MAS"}} << true
        << Events{"TabClick 9 EXTRA", "tabClicked 9 EXTRA", "ButtonDropDown 2 MAS",
                  "buttonDropDown 2 MAS"};
    QTest::newRow("unsplit button's lower part")
        << Clicks{{Target::kTab, "EXTRA"}, {Target::kLowerPart, "MAS"}} << false
        << Events{"TabClick 9 EXTRA", "tabClicked 9 EXTRA", "ButtonClick 2 MAS",
                  "buttonClicked 2 MAS"};
  }
  void signalsFollowTheHandlers() {
    QFETCH(Clicks, clicks);
    QFETCH(bool, split);
    QFETCH(Events, events);
    SignalledDemo demo;
    demo.widget.Ribbon().SetButtonSplit(kMarked, split);
    for (const Click& click : clicks) ClickAt(demo.widget, click);
    QCOMPARE(demo.events, events);
  }

  // The rectangle is the button on the screen, whatever the density, for QMenu::popup.
  void aDropDownTellsTheButtonOnTheScreen() {
    SignalledDemo demo;
    demo.widget.move(40, 30);
    demo.widget.Ribbon().SetButtonSplit(kMarked, true);
    demo.widget.Ribbon().SelectTab("9");
    ClickAt(demo.widget, {Target::kLowerPart, "MAS"});
    QCOMPARE(demo.drop_down_rects.size(), size_t{1});
    const std::optional<PixelRect> design = ShownButtonRect(demo.widget.Ribbon(), kMarked);
    QVERIFY(design.has_value());
    const QRect want(demo.widget.mapToGlobal(QPoint(design->x, design->y)),
                     QSize(design->width, design->height));
    // Rounded outward at a fractional ratio, by no more than a pixel.
    const QRect got = demo.drop_down_rects.front();
    QVERIFY2(got.contains(want) && want.adjusted(-1, -1, 1, 1).contains(got),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(got.x())
                            .arg(got.y())
                            .arg(got.width())
                            .arg(got.height())));
  }

  // A handler the host sets after the widget was made, and one set again later, still runs.
  void aHandlerSetLaterStillRuns() {
    SignalledDemo demo;
    std::vector<std::string> later;
    demo.widget.Ribbon().ButtonClick = [&later](const std::string& id, const std::string&) {
      later.push_back(id);
    };
    ClickAt(demo.widget, {Target::kButton, "SALIDA"});
    demo.widget.Ribbon().ButtonClick = nullptr;
    ClickAt(demo.widget, {Target::kButton, "INGRESO"});
    QCOMPARE(later, std::vector<std::string>{"1"});
    QCOMPARE(demo.events, (Events{"buttonClicked 1 SALIDA", "buttonClicked 0 INGRESO"}));
  }

  void aMenuOpensUnderTheButtonAndEscapeClosesIt_data() {
    QTest::addColumn<bool>("split");
    QTest::addColumn<Opening>("opening");
    QTest::newRow("split, lower part clicked") << true << Opening::kPointer;
    QTest::newRow("not split, clicked") << false << Opening::kPointer;
    QTest::newRow("split, Down on it") << true << Opening::kDown;
    QTest::newRow("split, its lower part's KeyTip") << true << Opening::kKeyTip;
  }
  void aMenuOpensUnderTheButtonAndEscapeClosesIt() {
    QFETCH(bool, split);
    QFETCH(Opening, opening);
    const bool by_keys = opening != Opening::kPointer;
    SignalledDemo demo;
    QMenu menu;
    menu.addAction(QStringLiteral("First"));
    menu.addAction(QStringLiteral("Second"));
    demo.widget.setButtonMenu(kMarked, &menu);
    demo.widget.Ribbon().SetButtonSplit(kMarked, split);
    demo.widget.Ribbon().SelectTab("9");
    const std::optional<int> button = ShownButtonIndex(demo.widget.Ribbon(), kMarked);
    QVERIFY(button.has_value());
    if (opening == Opening::kDown) {
      demo.widget.setFocus();
      QTest::keyClick(&demo.widget, Qt::Key_F10);
      QTest::keyClick(&demo.widget, Qt::Key_Down);  // the panel's first item, MAS
      QCOMPARE(demo.widget.Ribbon().KeyboardFocus()->index, *button);
      QTest::keyClick(&demo.widget, Qt::Key_Down);
    } else if (opening == Opening::kKeyTip) {
      demo.widget.setFocus();
      QTest::keyClick(&demo.widget, Qt::Key_F10);
      TypeKeyTip(demo.widget, KeyItemKind::kTab, "9");  // the panel's KeyTips come up
      TypeKeyTip(demo.widget, KeyItemKind::kDropDown, kMarked);
    } else {
      ClickAt(demo.widget, {split ? Target::kLowerPart : Target::kButton, "MAS"});
    }
    QTRY_VERIFY(menu.isVisible());
    const std::optional<PixelRect> design = ShownButtonRect(demo.widget.Ribbon(), kMarked);
    const QPoint under = demo.widget.mapToGlobal(QPoint(design->x, design->y + design->height));
    QVERIFY((menu.geometry().topLeft() - under).manhattanLength() <= 2);
    QTest::keyClick(&menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu.isVisible());
    if (by_keys) {
      QTRY_COMPARE(demo.widget.Ribbon().KeyMode(), KeyboardMode::kFocus);
      QCOMPARE(demo.widget.Ribbon().KeyboardFocus()->kind, KeyItemKind::kButton);
      QCOMPARE(demo.widget.Ribbon().KeyboardFocus()->index, *button);
      QTRY_VERIFY(demo.widget.hasFocus());
    }
  }

  // A menu the host deletes is forgotten; the signal is all that is left.
  void aDeletedMenuOpensNothing() {
    SignalledDemo demo;
    auto* menu = new QMenu;
    menu->addAction(QStringLiteral("Only"));
    demo.widget.setButtonMenu(kMarked, menu);
    delete menu;
    demo.widget.Ribbon().SelectTab("9");
    ClickAt(demo.widget, {Target::kButton, "MAS"});
    QTest::qWait(20);
    QCOMPARE(demo.events, (Events{"ButtonClick 2 MAS", "buttonClicked 2 MAS"}));
    QVERIFY(!QApplication::activePopupWidget());
  }
};

int RunRibbonSignalsTests(int argc, char** argv) {
  RibbonSignalsTest tests;
  return QTest::qExec(&tests, argc, argv);
}

}  // namespace zel::qt::testing

#include "ribbon_signals_test.moc"
