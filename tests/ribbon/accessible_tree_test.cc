// The accessibility tree of a themed ribbon: what it holds for the selected tab, that its
// actions run what the pointer runs, and that it follows selection and presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ribbon/support/interaction_fixture.h"
#include "ui/accessibility/accessible.h"

namespace zel {
namespace {

using test_support::RaisedEvent;

// One line a node: indentation by depth, role, quoted name, then the states beyond the ones
// every shown node has, and the description when there is one.
void Outline(const ui::AccessibleNode& node, int depth, std::vector<std::string>& out) {
  std::string line(2 * depth, ' ');
  line += std::string(ui::RoleName(node.role)) + " \"" + node.name + "\"";
  // These states are left out to keep expected outlines short, so an outline does not show whether
  // a node is enabled; tests that care must look at the states themselves.
  const uint32_t common = ui::kStateEnabled | ui::kStateShowing | ui::kStateVisible |
                          ui::kStateFocusable | ui::kStateSelectable;
  for (const std::string& state : ui::StateNames(node.states & ~common)) line += " [" + state + "]";
  if (!node.description.empty()) line += " (" + node.description + ")";
  // The parent's line goes in before its children's, so the outline reads from top to bottom in
  // tree order.
  out.push_back(line);
  for (const ui::AccessibleNode& child : node.children) Outline(child, depth + 1, out);
}

std::vector<std::string> Outline(const ui::AccessibleNode& root) {
  std::vector<std::string> out;
  Outline(root, 0, out);
  return out;
}

// Shared edges count as inside, so a node may reach right up to the bar's border.
bool Inside(const ui::AccessibleBounds& inner, const ui::AccessibleBounds& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Every node has room on screen inside the tool bar. (The panel belongs to the selected tab
// but lies under the tab strip, so a child need not lie inside its parent.)
void ExpectSoundBounds(const ui::AccessibleNode& node, const ui::AccessibleBounds& bar) {
  EXPECT_GT(node.bounds.width, 0) << node.id;
  EXPECT_GT(node.bounds.height, 0) << node.id;
  EXPECT_TRUE(Inside(node.bounds, bar)) << node.id;
  for (const ui::AccessibleNode& child : node.children) ExpectSoundBounds(child, bar);
}

// The root is the tool bar, so its own bounds are the limit for every node below it.
void ExpectSoundBounds(const ui::AccessibleNode& root) { ExpectSoundBounds(root, root.bounds); }

class AccessibleTreeTest : public test_support::InteractionTest {
 protected:
  // Gives a tree by value: each call is a snapshot that later changes to the ribbon do not touch.
  ui::AccessibleNode Tree() const { return r_.AccessibleTree("Ribbon"); }
};

TEST_F(AccessibleTreeTest, HoldsTheTabsAndTheSelectedTabsBlocksAndButtons) {
  // The full list is compared, order included. Tabs that are not selected have no children, the
  // launcher comes after its block's buttons under the name "Clipboard options", and the line
  // break in the caption of cut reads as a space.
  EXPECT_EQ(Outline(Tree()),
            (std::vector<std::string>{
                "tool bar \"Ribbon\"",
                "  page tab list \"\"",
                "    page tab \"Home\" [selected]",
                "      panel \"\"",
                "        grouping \"Clipboard\"",
                "          push button \"Paste\" [has popup] (Paste from the clipboard)",
                "          push button \"Cut Selection\" (Cut Selection)",
                "          push button \"Clipboard options\"",
                "        grouping \"Font\"",
                "          push button \"Bold\" (Bold)",
                "    page tab \"Insert\"",
                "    page tab \"View\"",
            }));
  ExpectSoundBounds(Tree());
}

// The tables keep what the host gave; the tree, read where only UTF-8 is accepted, has U+FFFD
// where the bytes are not UTF-8.
TEST_F(AccessibleTreeTest, TextThatIsNotUtf8ReadsAsReplacementCharacters) {
  // A lone 0xE9 announces a longer sequence that never comes, so it turns into one replacement
  // character.
  r_.AddTab("bad", "Caf\xE9");
  // Neither 0xFF nor 0xFE can occur in UTF-8, so each is replaced on its own. The literal is split
  // because B is a hex digit and would otherwise be read as part of the escape before it.
  r_.AddCat("badcat", "bad",
            "\xFF\xFE"
            "Block",
            true);
  // The caption ends in the first two bytes of a three-byte character, which together give one
  // replacement. In the tip, 0xC0 can never start a character and 0xAF cannot stand alone, so they
  // give two.
  r_.AddButton("badbut", "badcat", "Cut\xE2\x82", 1, false, "Tip \xC0\xAF");
  r_.SelectTab("bad");
  r_.Refresh();
  // U+FFFD encoded as UTF-8.
  const std::string bad = "\xEF\xBF\xBD";
  const std::vector<std::string> outline = Outline(Tree());
  for (const std::string& line :
       {"    page tab \"Caf" + bad + "\" [selected]", "        grouping \"" + bad + bad + "Block\"",
        "          push button \"Cut" + bad + "\" (Tip " + bad + bad + ")",
        "          push button \"" + bad + bad + "Block options\""}) {
    EXPECT_NE(std::find(outline.begin(), outline.end(), line), outline.end())
        << line << " in " << testing::PrintToString(outline);
  }
  // The button added last sits at ButCount - 1, and its caption must still hold the bytes as
  // given.
  EXPECT_EQ(r_.Tables().ButCaption[r_.Tables().ButCount - 1], "Cut\xE2\x82");
}

TEST_F(AccessibleTreeTest, IdsOutliveARebuild) {
  // A copy taken before the rebuild, so its nodes can still be read afterwards.
  const ui::AccessibleNode before = Tree();
  r_.Refresh();
  const ui::AccessibleNode after = Tree();
  // One id of each kind below the tab list: tab, block, button and launcher. Ids are built from
  // the host's keys, so a client can keep one across a Refresh.
  for (const char* id : {"tab/home", "cat/clip", "button/paste", "launcher/clip"}) {
    ASSERT_NE(before.Find(id), nullptr) << id;
    ASSERT_NE(after.Find(id), nullptr) << id;
    EXPECT_EQ(after.Find(id)->name, before.Find(id)->name) << id;
  }
}

TEST_F(AccessibleTreeTest, APressedButtonSaysSoUntilReleased) {
  const test_support::Pixel at = test_support::TopmostPixel(r_, "ButMouse", 1);
  DispatchAt(ui::InputType::kMove, at);
  DispatchAt(ui::InputType::kDown, at);
  ASSERT_NE(Tree().Find("button/paste"), nullptr);
  // Find points into the temporary tree, which lives only to the end of this statement; do not
  // keep the pointer.
  EXPECT_TRUE(Tree().Find("button/paste")->states & ui::kStatePressed);
  EXPECT_FALSE(Tree().Find("button/cut")->states & ui::kStatePressed);
  DispatchAt(ui::InputType::kUp, at);
  EXPECT_FALSE(Tree().Find("button/paste")->states & ui::kStatePressed);
}

// Gathers every focused node and does not stop at the first, so two nodes focused at once would
// show up in the comparisons.
void CollectFocused(const ui::AccessibleNode& node, std::vector<std::string>& out) {
  if (node.states & ui::kStateFocused) out.push_back(node.id);
  for (const ui::AccessibleNode& child : node.children) CollectFocused(child, out);
}

std::vector<std::string> Focused(const ui::AccessibleNode& root) {
  std::vector<std::string> out;
  CollectFocused(root, out);
  return out;
}

TEST_F(AccessibleTreeTest, FollowsTheKeyboardFocus) {
  EXPECT_TRUE(Focused(Tree()).empty());
  // F10 puts the focus on the selected tab, and Down takes it from there to the first button of
  // the tab's panel.
  window_.TypeKey(ui::Key::kF10);
  EXPECT_EQ(Focused(Tree()), std::vector<std::string>{"tab/home"});
  window_.TypeKey(ui::Key::kDown);
  EXPECT_EQ(Focused(Tree()), std::vector<std::string>{"button/paste"});
  window_.TypeKey(ui::Key::kEscape);
  window_.TypeKey(ui::Key::kEscape);
  EXPECT_TRUE(Focused(Tree()).empty());
}

// One action and all it should lead to: the value returned, the complete list of events raised,
// and the tab selected afterwards.
struct ActionCase {
  const char* name;
  std::string node;
  std::string action;
  bool done;
  std::vector<RaisedEvent> raised;
  std::string selected_tab;  // afterwards
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

// The tree fixture is already a test class, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class AccessibleActionTest : public AccessibleTreeTest,
                             public testing::WithParamInterface<ActionCase> {};

TEST_P(AccessibleActionTest, RunsWhatThePointerRuns) {
  const ActionCase& c = GetParam();
  EXPECT_EQ(r_.DoAccessibleAction(c.node, c.action), c.done);
  // Compares all events, so a refused action must raise none and a click must not raise its event
  // twice.
  EXPECT_EQ(raised_, c.raised);
  // Held in a variable because `tab` points into it.
  const ui::AccessibleNode tree = Tree();
  const ui::AccessibleNode* tab = tree.Find("tab/" + c.selected_tab);
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->states & ui::kStateSelected);
  // The pressed frame a click shows is gone again, as after a real click.
  for (int j = 1; j <= r_.Elements().Button_left_over.UBound(); ++j) {
    EXPECT_FALSE(r_.Elements().Button_left_over(j).Visible()) << j;
  }
}

// The first three are carried out, one for each kind of node with an action. The other four must
// return false, raise nothing and leave Home selected. The event of cut carries the caption with
// its line break, although the tree shows a space there.
INSTANTIATE_TEST_SUITE_P(
    Nodes, AccessibleActionTest,
    testing::ValuesIn(std::vector<ActionCase>{
        {"ThirdTabIsSelected", "tab/view", "click", true, {{"TabClick", "view", "View"}}, "view"},
        {"ButtonIsClicked",
         "button/cut",
         "click",
         true,
         {{"ButtonClick", "cut", "Cut\r\nSelection"}},
         "home"},
        {"LauncherRaisesCatClick",
         "launcher/clip",
         "click",
         true,
         {{"CatClick", "clip", "Clipboard"}},
         "home"},
        {"ButtonOfAnotherTabIsNotShown", "button/grid", "click", false, {}, "home"},
        {"UnknownNode", "button/nothing", "click", false, {}, "home"},
        {"UnknownAction", "button/cut", "press", false, {}, "home"},
        {"GroupingHasNoAction", "cat/clip", "click", false, {}, "home"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccessibleTreeTest, SelectingATabMovesThePanelUnderIt) {
  ASSERT_TRUE(r_.DoAccessibleAction("tab/view", "click"));
  const ui::AccessibleNode tree = Tree();
  // There is one panel, and it moves: the tab left behind keeps no children.
  EXPECT_TRUE(tree.Find("tab/home")->children.empty());
  const ui::AccessibleNode* view = tree.Find("tab/view");
  // An ASSERT, because children[0] is read below.
  ASSERT_EQ(view->children.size(), 1u);
  std::vector<std::string> blocks;
  for (const ui::AccessibleNode& block : view->children[0].children) blocks.push_back(block.name);
  EXPECT_EQ(blocks, (std::vector<std::string>{"Layout", "Tables"}));
  // The bounds are checked again since the View tab lays out other blocks than Home.
  ExpectSoundBounds(tree);
}

}  // namespace
}  // namespace zel
