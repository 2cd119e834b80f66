// Item states in keyboard access and the accessibility tree: disabled items are skipped and say
// so, checked is a state, and a split button's lower part has its own KeyTip, opens with Down
// while focused and is a second action, each raising ButtonDropDown.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ribbon/support/interaction_fixture.h"
#include "tests/ribbon/support/keyboard_fixture.h"
#include "ui/accessibility/accessible.h"

namespace zel {
namespace {

using test_support::InteractionTest;
using test_support::KeyboardInteractionTest;
using test_support::RaisedEvent;

// The fields are the event's name, the item's ID and its caption, compared as a whole with what
// the fixture recorded.
const RaisedEvent kHomeClick{"TabClick", "home", "Home"};
const RaisedEvent kPasteClick{"ButtonClick", "paste", "Paste"};
const RaisedEvent kPasteMenu{"ButtonDropDown", "paste", "Paste"};

struct StateKeyCase {
  const char* name;
  // Run on the sample ribbon before the first key, so the keys meet the changed items.
  std::function<void(ZelRibbon&)> states;
  std::vector<const char*> keys;
  // The events of the whole key sequence, in order; the focus and KeyTips below are those after
  // the last key.
  std::vector<RaisedEvent> events;
  std::string focus;                 // "kind:index", "" for none
  std::vector<std::string> keytips;  // "kind:index:keys"
};
void PrintTo(const StateKeyCase& c, std::ostream* os) { *os << c.name; }

// The keyboard fixture already is a gtest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ItemKeyboardTest : public KeyboardInteractionTest,
                         public testing::WithParamInterface<StateKeyCase> {};

TEST_P(ItemKeyboardTest, EndsInThisState) {
  const StateKeyCase& c = GetParam();
  c.states(r_);
  for (const char* k : c.keys) Type(k);
  EXPECT_EQ(raised_, c.events);
  EXPECT_EQ(Focus(), c.focus);
  EXPECT_EQ(KeyTips(), c.keytips);
}

void SplitPaste(ZelRibbon& r) { r.SetButtonSplit("paste", true); }
// Used by the keyboard cases and by the accessibility tests, so changing which items it disables
// changes the expectations of both.
void DisablePasteAndLauncher(ZelRibbon& r) {
  r.SetButtonEnabled("paste", false);
  r.SetCatLauncherEnabled("clip", false);
}

// In most cases Alt shows the KeyTips and H picks the Home tab, which raises TabClick and shows
// those of its panel. A disabled item has no KeyTip, so after P the state is the same as before
// it. A click or an opened menu ends keyboard access, hence the empty focus and KeyTips. Without
// splitting, the focus reaches button 1 with Down and a second Down changes nothing; a split
// button opens its menu there. With button 1 and the launcher disabled, Down, Right, Right ends on
// button 2.
INSTANTIATE_TEST_SUITE_P(
    States, ItemKeyboardTest,
    testing::ValuesIn(std::vector<StateKeyCase>{
        {"DisabledItemsHaveNoKeyTip",
         DisablePasteAndLauncher,
         {"Alt", "H"},
         {kHomeClick},
         "tab:0",
         {"button:2:C", "button:3:B"}},
        {"DisabledItemsAreSkippedByTheFocus",
         DisablePasteAndLauncher,
         {"F10", "Down", "Right", "Right"},
         {},
         "button:2",
         {}},
        {"DisabledButtonsKeyTipIsNotTyped",
         DisablePasteAndLauncher,
         {"Alt", "H", "P"},
         {kHomeClick},
         "tab:0",
         {"button:2:C", "button:3:B"}},
        {"SplitButtonHasASecondKeyTipAndTheOthersKeepTheirs",
         SplitPaste,
         {"Alt", "H"},
         {kHomeClick},
         "tab:0",
         {"button:1:P", "button:2:C", "button:3:B", "launcher:0:L", "dropdown:1:A"}},
        {"TheSecondKeyTipOpensTheMenu",
         SplitPaste,
         {"Alt", "H", "A"},
         {kHomeClick, kPasteMenu},
         "",
         {}},
        {"TheFirstStillClicks", SplitPaste, {"Alt", "H", "P"}, {kHomeClick, kPasteClick}, "", {}},
        {"DownOnAFocusedSplitButtonOpensTheMenu",
         SplitPaste,
         {"F10", "Down", "Down"},
         {kPasteMenu},
         "",
         {}},
        {"AltDownDoesToo", SplitPaste, {"F10", "Down", "Alt+Down"}, {kPasteMenu}, "", {}},
        {"TheFocusStopsOnASplitButtonOnce",
         SplitPaste,
         {"F10", "Down", "Right"},
         {},
         "button:2",
         {}},
        {"AHiddenTabHasNoKeyTip",
         [](ZelRibbon& r) {
           r.SetTabVisible("insert", false);
           // The hidden tab drops out at the Refresh. The tabs left keep their indexes and
           // letters, so View is still tab 2 with V rather than moving up to 1.
           r.Refresh();
         },
         {"Alt"},
         {},
         "tab:0",
         {"tab:0:H", "tab:2:V"}},
        {"ATabSelectedFromCodeTakesTheFocus",
         [](ZelRibbon& r) { r.SelectTab("view"); },
         {"F10"},
         {},
         "tab:2",
         {"tab:0:H", "tab:1:I", "tab:2:V"}},
        {"ANewCaptionGivesItsOwnKeyTip",
         [](ZelRibbon& r) {
           r.SetButtonCaption("paste", "Gather");
           // After the Refresh the KeyTip comes from the new caption, G for Gather, and the click
           // event carries that caption too.
           r.Refresh();
         },
         {"Alt", "H", "G"},
         {kHomeClick, {"ButtonClick", "paste", "Gather"}},
         "",
         {}},
        {"ACheckedButtonIsReachedAndClicks",
         [](ZelRibbon& r) { r.SetButtonChecked("bold", true); },
         {"Alt", "H", "B"},
         {kHomeClick, {"ButtonClick", "bold", "Bold"}},
         "",
         {}},
        {"DownOnAButtonNotSplitDoesNothing",
         [](ZelRibbon&) {},
         {"F10", "Down", "Down"},
         {},
         "button:1",
         {}},
    }),
    [](const testing::TestParamInfo<StateKeyCase>& info) { return std::string(info.param.name); });

// ---- Accessibility -----------------------------------------------------------------------

class ItemAccessibleTest : public InteractionTest {
 protected:
  // Builds a new tree on each call, so a test that changes the ribbon has to ask again to see the
  // change.
  ui::AccessibleNode Tree() const { return r_.AccessibleTree("Ribbon"); }
  // The reference points into the tree passed in, so that tree has to outlive it. Node(Tree(), id)
  // is fine inside one expression, but a node that is kept needs a named tree.
  const ui::AccessibleNode& Node(const ui::AccessibleNode& tree, const std::string& id) {
    const ui::AccessibleNode* node = tree.Find(id);
    // A missing ID ends the test with that ID in the message instead of dereferencing null.
    if (node == nullptr) throw std::runtime_error(id + " is not in the tree");
    return *node;
  }
};

TEST_F(ItemAccessibleTest, ADisabledItemIsShownButNotEnabledAndHasNoAction) {
  DisablePasteAndLauncher(r_);
  // Held in a variable because the node references in the loop refer to it.
  const ui::AccessibleNode tree = Tree();
  for (const char* id : {"button/paste", "launcher/clip"}) {
    const ui::AccessibleNode& node = Node(tree, id);
    // The states are bits in one value, so each is tested with a mask; a disabled item loses
    // enabled and focusable but keeps showing.
    EXPECT_FALSE(node.states & ui::kStateEnabled) << id;
    EXPECT_FALSE(node.states & ui::kStateFocusable) << id;
    EXPECT_TRUE(node.states & ui::kStateShowing) << id;
    EXPECT_TRUE(node.actions.empty()) << id;
    // Asking for the action by name must be refused as well, since a client may call it without
    // reading the list of actions first.
    EXPECT_FALSE(r_.DoAccessibleAction(id, "click")) << id;
  }
  // The neighbour is still enabled, so the change did not spill over to other buttons.
  EXPECT_TRUE(Node(tree, "button/cut").states & ui::kStateEnabled);
  EXPECT_TRUE(raised_.empty());
}

TEST_F(ItemAccessibleTest, CheckedIsAState) {
  EXPECT_FALSE(Node(Tree(), "button/bold").states & ui::kStateChecked);
  r_.SetButtonChecked("bold", true);
  EXPECT_TRUE(Node(Tree(), "button/bold").states & ui::kStateChecked);
  // On screen a checked button uses the frame of a pressed one, but the tree must keep the two
  // apart. No Refresh is needed between the change and the new state.
  EXPECT_FALSE(Node(Tree(), "button/bold").states & ui::kStatePressed);
}

TEST_F(ItemAccessibleTest, ASplitButtonsSecondActionOpensTheMenu) {
  EXPECT_EQ(Node(Tree(), "button/paste").actions, std::vector<std::string>{"click"});
  // Refused while the button is not split; the exact list of events at the end also shows that
  // this call raised nothing.
  EXPECT_FALSE(r_.DoAccessibleAction("button/paste", "open menu"));
  SplitPaste(r_);
  EXPECT_EQ(Node(Tree(), "button/paste").actions, (std::vector<std::string>{"click", "open menu"}));
  EXPECT_TRUE(r_.DoAccessibleAction("button/paste", "open menu"));
  EXPECT_TRUE(r_.DoAccessibleAction("button/paste", "click"));
  // A tab has no second action, so the name that works on the split button fails here.
  EXPECT_FALSE(r_.DoAccessibleAction("tab/home", "open menu"));
  // Four actions were asked for and two accepted, so exactly two events are expected, in the order
  // of the accepted calls.
  EXPECT_EQ(raised_, (std::vector<RaisedEvent>{kPasteMenu, kPasteClick}));
}

TEST_F(ItemAccessibleTest, NewTextsAndASelectedTabShowInTheTree) {
  r_.SetButtonCaption("cut", "Snip");
  r_.SetButtonToolTip("cut", "Cut the selection");
  EXPECT_EQ(Node(Tree(), "button/cut").name, "Cut Selection");  // until the Refresh
  r_.Refresh();
  EXPECT_EQ(Node(Tree(), "button/cut").name, "Snip");
  EXPECT_EQ(Node(Tree(), "button/cut").description, "Cut the selection");
  // Unlike the texts, the selection shows in the tree without a Refresh.
  r_.SelectTab("view");
  EXPECT_TRUE(Node(Tree(), "tab/view").states & ui::kStateSelected);
  EXPECT_FALSE(Node(Tree(), "tab/home").states & ui::kStateSelected);
  // The tree follows the selected tab's panel, so a button of the View tab can be found now.
  EXPECT_NE(Tree().Find("button/table"), nullptr);
}

TEST_F(ItemAccessibleTest, AHiddenTabIsNotInTheTreeAndCannotBeClicked) {
  r_.SetTabVisible("insert", false);
  r_.Refresh();
  EXPECT_EQ(Tree().Find("tab/insert"), nullptr);
  // With the node gone its ID is unknown to the action call too, which returns false and raises no
  // TabClick.
  EXPECT_FALSE(r_.DoAccessibleAction("tab/insert", "click"));
  EXPECT_TRUE(raised_.empty());
}

}  // namespace
}  // namespace zel
