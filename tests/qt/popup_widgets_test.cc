// The ribbon's own popups in the widget: a split button's menu opens as a Qt::Popup widget
// under the button on the screen, a click on an item there raises menuItemClicked and closes
// it, and Qt closing it (a click outside, Escape) closes the ribbon's menu with no signal.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "ribbon/ribbon_control.h"
#include "tests/qt/demo_ribbon.h"
#include "tests/qt/test_suites.h"
#include "ui/core/popup.h"
#include "ui/core/popup_list.h"

namespace zel::qt::testing {

// How a test ends the menu it opened.
enum class Ending { kClickItem, kClickOutside, kEscape };

}  // namespace zel::qt::testing

Q_DECLARE_METATYPE(zel::qt::testing::Ending)

namespace zel::qt::testing {
namespace {

// A split button with a menu, whose lower part opens it.
struct MenuDemo {
  MenuDemo() {
    icons.Add(std::make_shared<Picture>(32, 32, std::vector<uint32_t>(32 * 32, 0xFF3080F0)));
    ZelRibbon& r = widget.Ribbon();
    r.SetTheme(0);
    r.SetImageList(&icons);
    r.AddTab("home", "Home");
    r.AddCat("edit", "home", "Editing", false);
    r.AddButton("find", "edit", "Find", 1, true);
    r.SetButtonSplit("find", true);
    r.SetButtonMenu("find", {{"next", "Find Next"}, {"all", "Find All"}});
    r.Refresh();
    widget.resize(kDemoWidth, widget.sizeHint().height());
    widget.move(40, 30);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
  }

  // The lower part of Find, in widget pixels.
  QPoint LowerPart() const {
    const ElementView e = widget.Ribbon().Elements().ButMouse(1);
    return QPoint(static_cast<int>((e.Left() + e.Width() / 2) / 15),
                  static_cast<int>((e.Top() + e.Height()) / 15) - 3);
  }

  // Opens the menu and waits for its widget.
  QWidget* Open() {
    QTest::mouseMove(&widget, LowerPart());
    QTest::mouseClick(&widget, Qt::LeftButton, {}, LowerPart());
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
      return nullptr;
    }
    return QApplication::activePopupWidget();
  }

  // The centre of an item of the open menu, in its widget's pixels.
  QPoint ItemCentre(const std::string& id) const {
    const ui::Popup* menu = ControlOf(const_cast<ZelRibbon&>(widget.Ribbon())).Popups().Top();
    if (menu) {
      for (const ui::PopupItem& item : menu->Items()) {
        if (item.id == id) {
          return QPoint(static_cast<int>((item.rect.left + item.rect.width / 2) / 15),
                        static_cast<int>((item.rect.top + item.rect.height / 2) / 15));
        }
      }
    }
    qFatal("no item %s in an open menu", id.c_str());
  }

  bool RibbonMenuOpen() const {
    return !ControlOf(const_cast<ZelRibbon&>(widget.Ribbon())).Popups().Empty();
  }

  ImageList icons;
  RibbonWidget widget;
};

class PopupWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void theMenuOpensUnderTheButtonOnTheScreen() {
    MenuDemo demo;
    QWidget* popup = demo.Open();
    QVERIFY(popup);
    QVERIFY(popup->windowFlags().testFlag(Qt::Popup));
    const ElementView e = demo.widget.Ribbon().Elements().ButMouse(1);
    const QPoint under = demo.widget.mapToGlobal(
        QPoint(static_cast<int>(e.Left() / 15), static_cast<int>((e.Top() + e.Height()) / 15)));
    // Rounded to whole device pixels at a fractional ratio, by no more than a pixel.
    QVERIFY2((popup->geometry().topLeft() - under).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2 against %3,%4")
                            .arg(popup->x())
                            .arg(popup->y())
                            .arg(under.x())
                            .arg(under.y())));
    QVERIFY(popup->width() > 0 && popup->height() > 0);
    popup->close();
  }

  void eachEndingClosesBothAndOnlyAChoiceSignals_data() {
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("choices");
    QTest::newRow("an item clicked") << Ending::kClickItem << 1;
    QTest::newRow("a click outside") << Ending::kClickOutside << 0;
    QTest::newRow("Escape") << Ending::kEscape << 0;
  }
  void eachEndingClosesBothAndOnlyAChoiceSignals() {
    QFETCH(Ending, ending);
    QFETCH(int, choices);
    MenuDemo demo;
    QSignalSpy chosen(&demo.widget, &RibbonWidget::menuItemClicked);
    QWidget* popup = demo.Open();
    QVERIFY(popup);
    switch (ending) {
      case Ending::kClickItem: {
        const QPoint at = demo.ItemCentre("all");
        QTest::mouseMove(popup, at);
        QTest::mouseClick(popup, Qt::LeftButton, {}, at);
        break;
      }
      case Ending::kClickOutside:
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, popup->height() + 20));
        break;
      case Ending::kEscape:
        QTest::keyClick(popup, Qt::Key_Escape);
        break;
    }
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(!demo.RibbonMenuOpen());
    QCOMPARE(chosen.count(), choices);
    if (choices == 1) {
      QCOMPARE(chosen.front().at(0).toString(), QStringLiteral("find"));
      QCOMPARE(chosen.front().at(1).toString(), QStringLiteral("all"));
      QCOMPARE(chosen.front().at(2).toString(), QStringLiteral("Find All"));
    }
  }

  // The keys reach the open menu: Down lights its first item and Return chooses it.
  void arrowsAndReturnInThePopupChoose() {
    MenuDemo demo;
    QSignalSpy chosen(&demo.widget, &RibbonWidget::menuItemClicked);
    QWidget* popup = demo.Open();
    QVERIFY(popup);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_COMPARE(chosen.count(), 1);
    QCOMPARE(chosen.front().at(1).toString(), QStringLiteral("next"));
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  }
};

}  // namespace

int RunPopupWidgetsTests(int argc, char** argv) {
  PopupWidgetsTest tests;
  return QTest::qExec(&tests, argc, argv);
}

}  // namespace zel::qt::testing

#include "popup_widgets_test.moc"
