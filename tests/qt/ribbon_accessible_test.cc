// The widget's accessibility as a Qt accessibility client sees it in-process (the offscreen
// platform has no bus): the tree from the tool bar down to the push buttons, their states
// and places, the press action, and the events sent as the selection and the focus move.
#include <QAccessible>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "adapters/qt/ribbon_accessible.h"
#include "tests/qt/demo_ribbon.h"
#include "tests/qt/test_suites.h"

namespace zel::qt::testing {
namespace {

using Path = QList<int>;  // child indexes from the tool bar down

// An empty path gives the tool bar itself. A child missing on the way gives nullptr instead of a
// crash, and so may the last step, so callers check the result where absence is possible.
QAccessibleInterface* At(RibbonWidget& widget, const Path& path) {
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&widget);
  for (int index : path) {
    if (!node) return nullptr;
    node = node->child(index);
  }
  return node;
}

// Read {0, 0, 0, 1, 0} from the left: the tab list, the tab EMPRESA, its panel, the second
// grouping USUARIO, and its first button INGRESO. The dialog launcher follows the grouping's two
// buttons, hence index 2. Paths below a tab lead somewhere only while that tab is selected, since
// the panel hangs under the selected one.
const Path kEmpresa{0, 0};
const Path kExtra{0, 1};
const Path kUsuario{0, 0, 0, 1};
const Path kIngreso{0, 0, 0, 1, 0};
const Path kSalida{0, 0, 0, 1, 1};
const Path kLauncher{0, 0, 0, 1, 2};

// What the update handler was told, as "Focus SALIDA".
std::vector<std::string> g_updates;

// An event type without a name here is recorded by its number, so it still shows up in a
// comparison with an empty list.
std::string EventName(QAccessible::Event type) {
  switch (type) {
    case QAccessible::Focus:
      return "Focus";
    case QAccessible::Selection:
      return "Selection";
    case QAccessible::StateChanged:
      return "StateChanged";
    case QAccessible::ObjectReorder:
      return "ObjectReorder";
    case QAccessible::ObjectCreated:
      return "ObjectCreated";
    case QAccessible::NameChanged:
      return "NameChanged";
    case QAccessible::DescriptionChanged:
      return "DescriptionChanged";
    default:
      return std::to_string(static_cast<int>(type));
  }
}

// Installed as a plain function, hence the global list. An element with an empty name leaves a
// trailing blank, as in "ObjectCreated ", while "?" stands for an event without an interface.
void RecordUpdate(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  g_updates.push_back(EventName(event->type()) + " " +
                      (iface ? iface->text(QAccessible::Name).toStdString() : "?"));
}

// Ignores order, repeats and other events, so a test names just the updates it depends on.
bool Has(const std::vector<std::string>& all, const std::string& one) {
  return std::find(all.begin(), all.end(), one) != all.end();
}

}  // namespace
}  // namespace zel::qt::testing

// Lets the role be a column of test data. The macro specializes a template of Qt's and has to
// stand outside any namespace, which is why the namespace is closed and opened again around it.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace zel::qt::testing {

// QTest runs each private slot as a test, once for each row of the slot with the same name and
// `_data`. Every test builds its own DemoWidget, so it starts with EMPRESA selected and an empty
// event log.
class RibbonAccessibleTest : public QObject {
  Q_OBJECT

 private slots:
  void treeFromToolBarToPushButtons_data() {
    QTest::addColumn<Path>("path");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("tool bar") << Path{} << QAccessible::ToolBar << "ZelRibbon1";
    QTest::newRow("page tab list") << Path{0} << QAccessible::PageTabList << "";
    QTest::newRow("page tab EMPRESA") << kEmpresa << QAccessible::PageTab << "EMPRESA";
    QTest::newRow("page tab EXTRA") << kExtra << QAccessible::PageTab << "EXTRA";
    QTest::newRow("panel") << Path{0, 0, 0} << QAccessible::Pane << "";
    // The ribbon's caption has blanks at both ends; the accessible name loses those and keeps the
    // ones inside.
    QTest::newRow("grouping with blanks")
        << Path{0, 0, 0, 0} << QAccessible::Grouping
        << QString::fromUtf8("Usuario             Contrase\xC3\xB1"
                             "a    Sucursal");
    QTest::newRow("grouping USUARIO") << kUsuario << QAccessible::Grouping << "USUARIO";
    QTest::newRow("push button INGRESO") << kIngreso << QAccessible::Button << "INGRESO";
    QTest::newRow("push button SALIDA") << kSalida << QAccessible::Button << "SALIDA";
    // The launcher has no caption of its own, so its name is made from its category's.
    QTest::newRow("dialog launcher") << kLauncher << QAccessible::Button << "USUARIO options";
  }
  void treeFromToolBarToPushButtons() {
    QFETCH(Path, path);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    DemoWidget demo;
    QAccessibleInterface* node = At(demo.widget, path);
    QVERIFY(node && node->isValid());
    QCOMPARE(node->role(), role);
    QCOMPARE(node->text(QAccessible::Name), name);
    // Accessible rectangles are in screen coordinates, so the widget's is mapped there before the
    // two are compared.
    const QRect widget_rect(demo.widget.mapToGlobal(QPoint(0, 0)), demo.widget.size());
    QVERIFY(!node->rect().isEmpty());
    QVERIFY(widget_rect.contains(node->rect()));
    // The remaining checks need a parent inside the ribbon, which the tool bar does not have.
    if (path.isEmpty()) return;
    // Dropping the last index gives the parent: SALIDA at {0, 0, 0, 1, 1} is child 1 of USUARIO at
    // {0, 0, 0, 1}.
    QAccessibleInterface* parent = At(demo.widget, path.mid(0, path.size() - 1));
    QCOMPARE(node->parent(), parent);
    QCOMPARE(parent->indexOfChild(node), path.last());
    QCOMPARE(parent->child(path.last()), node);  // one interface per node
    QCOMPARE(node->window(), demo.widget.window()->windowHandle());
  }

  void statesAndDescriptions_data() {
    QTest::addColumn<Path>("path");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("has_popup");
    QTest::addColumn<QString>("description");
    QTest::newRow("selected tab") << kEmpresa << true << false << "";
    QTest::newRow("other tab") << kExtra << false << false << "";
    QTest::newRow("button with a tooltip") << kIngreso << false << false << "Log in";
    QTest::newRow("button without: its caption") << kSalida << false << false << "SALIDA";
  }
  void statesAndDescriptions() {
    QFETCH(Path, path);
    QFETCH(bool, selected);
    QFETCH(bool, has_popup);
    QFETCH(QString, description);
    DemoWidget demo;
    QAccessibleInterface* node = At(demo.widget, path);
    QVERIFY(node);
    const QAccessible::State s = node->state();
    // Holds for each row because nothing has been pressed, disabled or given the keyboard focus
    // yet.
    QVERIFY(!s.disabled && !s.invisible && s.focusable && !s.focused && !s.pressed);
    QCOMPARE(bool(s.selected), selected);
    QCOMPARE(bool(s.hasPopup), has_popup);
    QCOMPARE(node->text(QAccessible::Description), description);
  }

  void aButtonWithTheDropDownMarkHasAPopup() {
    DemoWidget demo;
    // MAS is on EXTRA, and its node can be reached only once that tab is selected.
    At(demo.widget, kExtra)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface* mas = At(demo.widget, {0, 1, 0, 0, 0});
    QVERIFY(mas);
    QCOMPARE(mas->text(QAccessible::Name), QString("MAS"));
    QVERIFY(mas->state().hasPopup);
  }

  void pressActionRunsWhatAClickRuns_data() {
    QTest::addColumn<Path>("path");
    QTest::addColumn<QString>("event");
    QTest::newRow("button") << kSalida << "ButtonClick 1 SALIDA";
    QTest::newRow("tab") << kExtra << "TabClick 9 EXTRA";
    QTest::newRow("dialog launcher") << kLauncher << "CatClick 2 USUARIO";
  }
  void pressActionRunsWhatAClickRuns() {
    QFETCH(Path, path);
    QFETCH(QString, event);
    DemoWidget demo;
    QAccessibleActionInterface* actions = At(demo.widget, path)->actionInterface();
    QVERIFY(actions);
    // A plain element offers exactly one action, whether it is a tab, a button or a launcher.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    // An unknown name must do nothing: the log below has to hold the one event of the press before
    // it.
    actions->doAction(QStringLiteral("no such action"));
    QCOMPARE(demo.events, std::vector<std::string>{event.toStdString()});
  }

  // Item states: a split button's second action shows its menu; a disabled one has none.
  void aSplitButtonsMenuIsItsShowMenuAction() {
    DemoWidget demo;
    At(demo.widget, kExtra)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Set before the action names are read, since it is the split that adds the second one.
    demo.widget.Ribbon().SetButtonSplit("2", true);
    QAccessibleActionInterface* actions = At(demo.widget, {0, 1, 0, 0, 0})->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(),
                                                  QAccessibleActionInterface::showMenuAction()}));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    // The first entry comes from selecting the tab above; showing the menu adds the drop-down
    // event and no ButtonClick.
    QCOMPARE(demo.events,
             (std::vector<std::string>{"TabClick 9 EXTRA", "ButtonDropDown 2 MAS"}));
  }
  void aDisabledButtonIsDisabledAndHasNoAction() {
    DemoWidget demo;
    demo.widget.Ribbon().SetButtonEnabled("1", false);
    QAccessibleInterface* salida = At(demo.widget, kSalida);
    QVERIFY(salida && salida->state().disabled && !salida->state().focusable);
    QVERIFY(salida->actionInterface()->actionNames().isEmpty());
    // Asked for all the same, because a client may call an action it was not offered; the log must
    // stay empty.
    salida->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(demo.events.empty());
  }

  void aTabPressedBecomesSelected() {
    DemoWidget demo;
    At(demo.widget, kExtra)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(At(demo.widget, kExtra)->state().selected);
    QVERIFY(!At(demo.widget, kEmpresa)->state().selected);
    QCOMPARE(At(demo.widget, kEmpresa)->childCount(), 0);  // the panel went with the selection
    QCOMPARE(At(demo.widget, kExtra)->childCount(), 1);
  }

  void childAtFindsTheButtonUnderAPoint() {
    DemoWidget demo;
    const QPoint salida = demo.widget.mapToGlobal(ButtonCentre(demo.widget.Ribbon(), "SALIDA"));
    // childAt answers for direct children, so the loop goes down a level at a time until nothing
    // lies under the point. That ends at the button, the deepest node there.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&demo.widget);
    while (QAccessibleInterface* under = node->childAt(salida.x(), salida.y())) node = under;
    QCOMPARE(node->text(QAccessible::Name), QString("SALIDA"));
  }

  // A node that is no longer shown answers as invalid, and none outlives the widget.
  void aNodeGoneIsInvalidAndNoneOutlivesTheWidget() {
    // Held by pointer so that the widget can be destroyed in the middle of the test.
    auto demo = std::make_unique<DemoWidget>();
    QAccessibleInterface* ingreso = At(demo->widget, kIngreso);
    // Taken while the interface exists: after the widget is gone the pointer may not be touched,
    // but the id can still be looked up.
    const QAccessible::Id id = QAccessible::uniqueId(ingreso);
    At(demo->widget, kExtra)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Selecting EXTRA took the panel away, yet a client may still hold the old pointer, so each
    // question to it must get a harmless answer.
    QVERIFY(!ingreso->isValid());
    QVERIFY(ingreso->state().invalid);
    QCOMPARE(ingreso->parent(), nullptr);
    QCOMPARE(ingreso->childCount(), 0);
    // Back on its tab, the same interface stands for it again.
    At(demo->widget, kEmpresa)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(ingreso->isValid());
    // Compares pointers: the node is found again as the same object, not as a new one with equal
    // contents.
    QCOMPARE(At(demo->widget, kIngreso), ingreso);
    demo.reset();
    QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
  }

  void selectionAndFocusMovesAreSent() {
    DemoWidget demo;
    g_updates.clear();
    // Qt passes events on only while a platform client listens, and the offscreen platform
    // has none: the widget's own observer sees them.
    const AccessibilityObserver before = ObserveAccessibility(&RecordUpdate);
    QAccessible::queryAccessibleInterface(&demo.widget);  // a client starts asking
    QTest::mouseMove(&demo.widget, ButtonCentre(demo.widget.Ribbon(), "SALIDA"));
    // The list is copied after each step. It is not cleared here, so the copy after the click
    // would also hold hover events, but the first check below requires that there are none.
    const std::vector<std::string> after_hover = g_updates;
    QTest::mouseClick(&demo.widget, Qt::LeftButton, {}, TabCentre(demo.widget.Ribbon(), "EXTRA"));
    const std::vector<std::string> after_click = g_updates;
    g_updates.clear();
    demo.widget.setFocus();
    // The click has left EXTRA selected, so the keyboard starts there, and Left then goes to
    // EMPRESA beside it.
    QTest::keyClick(&demo.widget, Qt::Key_F10);
    const std::vector<std::string> after_f10 = g_updates;
    g_updates.clear();
    QTest::keyClick(&demo.widget, Qt::Key_Left);
    const std::vector<std::string> after_left = g_updates;
    g_updates.clear();
    demo.widget.Ribbon().SetButtonEnabled("2", false);  // a change the host makes
    const std::vector<std::string> after_disabling = g_updates;
    // Restored before the first check, because a failed QCOMPARE returns from the test at once and
    // would leave the recorder installed for the tests after it.
    ObserveAccessibility(before);

    QCOMPARE(after_hover, std::vector<std::string>{});  // a hover changes nothing a reader reads
    QVERIFY(Has(after_click, "Selection EXTRA"));
    QVERIFY(Has(after_click, "StateChanged EXTRA"));
    QVERIFY(Has(after_click, "StateChanged EMPRESA"));
    QVERIFY(Has(after_click, "ObjectReorder EMPRESA"));  // the panel went to EXTRA
    // The blank at the end belongs to the text: the new element has an empty name, as the panel
    // does.
    QVERIFY(Has(after_click, "ObjectCreated "));
    QVERIFY(Has(after_f10, "Focus EXTRA"));
    QVERIFY(Has(after_left, "Focus EMPRESA"));
    QVERIFY(Has(after_disabling, "StateChanged MAS"));
  }
};

// Returns non-zero when a test failed, which main combines with the result of the other test
// class.
int RunRibbonAccessibleTests(int argc, char** argv) {
  RibbonAccessibleTest tests;
  return QTest::qExec(&tests, argc, argv);
}

}  // namespace zel::qt::testing

#include "ribbon_accessible_test.moc"
