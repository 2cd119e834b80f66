// A listener of the ribbon's accessibility tree hears of rebuilds, selection, focus moves and
// presses as they happen, and of nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ribbon/support/interaction_fixture.h"
#include "ui/accessibility/accessible_changes.h"

namespace zel {
namespace {

using Kind = ui::AccessibleChangeKind;
namespace sample = test_support::sample;

// Keeps the changes of every call and, beside them, the focused id of the tree handed over in that
// call, so calls and focused stay the same length.
struct Recorder : ui::AccessibleListener {
  std::vector<std::vector<ui::AccessibleChange>> calls;
  std::vector<std::string> focused;  // FocusedId of each tree told
  std::function<void()> on_call;
  void AccessibleChanged(const ui::AccessibleNode& tree,
                         const std::vector<ui::AccessibleChange>& changes) override {
    calls.push_back(changes);
    focused.push_back(ui::FocusedId(tree));
    // Runs last, so a call is already recorded when the hook throws or takes the listener away.
    if (on_call) on_call();
  }
  // Every change told, as "kind id [child] [state on]".
  std::vector<std::string> Heard() const {
    std::vector<std::string> out;
    for (const auto& call : calls) {
      for (const ui::AccessibleChange& c : call) {
        // The kind is written as its number. A tab added under the tab list reads as that number
        // followed by "tabs tab/extra"; a state change ends in the state's name and + or -.
        std::string line = std::to_string(static_cast<int>(c.kind)) + " " + c.id;
        if (!c.child_id.empty()) line += " " + c.child_id;
        // Uses the first name only, so a change is taken to carry a single state.
        if (c.kind == Kind::kState) line += " " + ui::StateNames(c.state)[0] + (c.on ? "+" : "-");
        out.push_back(line);
      }
    }
    return out;
  }
  // True when one change in any of the calls reads exactly as `line`; part of a line does not
  // match, and order does not matter.
  bool Heard(const std::string& line) const {
    const std::vector<std::string> all = Heard();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
};

// Takes the number from the enum as Heard() does, so expectations hold if the kinds are
// renumbered.
std::string Line(Kind kind, const std::string& rest) {
  return std::to_string(static_cast<int>(kind)) + " " + rest;
}

class AccessibleNotifyTest : public test_support::InteractionTest {
 protected:
  // The base fixture is complete by now, so nothing from its construction is recorded and each
  // test starts with no calls.
  AccessibleNotifyTest() { r_.SetAccessibleListener(&heard_, "Ribbon"); }
  // heard_ is destroyed before the base class and its ribbon, so the ribbon must let go of the
  // pointer first.
  ~AccessibleNotifyTest() override { r_.SetAccessibleListener(nullptr, ""); }
  Recorder heard_;
};

// The panel is a child of the selected tab, so a selection is told as a removal, an addition, two
// state changes and the selection itself.
TEST_F(AccessibleNotifyTest, SelectingATabMovesThePanelAndTheSelection) {
  ClickOn("TabMouse", sample::kView);
  EXPECT_TRUE(heard_.Heard(Line(Kind::kChildRemoved, "tab/home panel")));
  EXPECT_TRUE(heard_.Heard(Line(Kind::kChildAdded, "tab/view panel")));
  EXPECT_TRUE(heard_.Heard(Line(Kind::kState, "tab/home selected-")));
  EXPECT_TRUE(heard_.Heard(Line(Kind::kState, "tab/view selected+")));
  EXPECT_TRUE(heard_.Heard(Line(Kind::kSelection, "tabs")));
}

TEST_F(AccessibleNotifyTest, ARefreshWithANewTabTellsIt) {
  r_.AddTab("extra", "Extra");
  // Adding a tab alone tells nothing; the change is heard when Refresh rebuilds.
  EXPECT_TRUE(heard_.calls.empty());
  r_.Refresh();
  // Compares the whole list, so a rebuild that also reported unchanged nodes would fail.
  EXPECT_EQ(heard_.Heard(), std::vector<std::string>{Line(Kind::kChildAdded, "tabs tab/extra")});
}

TEST_F(AccessibleNotifyTest, FocusMovesAreTold) {
  window_.TypeKey(ui::Key::kF10);
  ASSERT_FALSE(heard_.focused.empty());
  EXPECT_EQ(heard_.focused.back(), "tab/home");
  EXPECT_TRUE(heard_.Heard(Line(Kind::kFocus, "tab/home")));
  window_.TypeKey(ui::Key::kDown);
  EXPECT_EQ(heard_.focused.back(), "button/paste");
  EXPECT_TRUE(heard_.Heard(Line(Kind::kState, "tab/home focused-")));
  window_.TypeKey(ui::Key::kEscape);
  window_.TypeKey(ui::Key::kEscape);
  // Once focus has left the ribbon, the last tree told has no focused node and FocusedId gives an
  // empty string.
  EXPECT_EQ(heard_.focused.back(), "");
}

TEST_F(AccessibleNotifyTest, APressAndItsReleaseAreTold) {
  const test_support::Pixel at = test_support::TopmostPixel(r_, "ButMouse", sample::kPaste);
  DispatchAt(ui::InputType::kMove, at);
  DispatchAt(ui::InputType::kDown, at);
  // The move came first, so this exact list also shows that moving onto the button told nothing.
  EXPECT_EQ(heard_.Heard(), std::vector<std::string>{Line(Kind::kState, "button/paste pressed+")});
  DispatchAt(ui::InputType::kUp, at);
  EXPECT_EQ(heard_.Heard().back(), Line(Kind::kState, "button/paste pressed-"));
}

// The host's own changes of a shown item are told at once, with no Refresh.
TEST_F(AccessibleNotifyTest, TheHostsItemStatesAreTold) {
  r_.SetButtonChecked("bold", true);
  EXPECT_EQ(heard_.Heard(), std::vector<std::string>{Line(Kind::kState, "button/bold checked+")});
  r_.SetButtonEnabled("cut", false);
  EXPECT_TRUE(heard_.Heard(Line(Kind::kState, "button/cut enabled-")));
  r_.SelectTab("view");
  EXPECT_TRUE(heard_.Heard(Line(Kind::kSelection, "tabs")));
}

// Hover is a matter of looks and changes nothing in the tree, on a button or on a tab.
TEST_F(AccessibleNotifyTest, HoverTellsNothing) {
  MoveOnto("ButMouse", sample::kBold);
  MoveOnto("TabMouse", sample::kInsert);
  EXPECT_TRUE(heard_.calls.empty());
}

TEST_F(AccessibleNotifyTest, AListenerMayTakeItselfBackWhileTold) {
  // Clears the listener from inside its own call, while the ribbon is still telling it. The second
  // click must then add no call.
  heard_.on_call = [this] { r_.SetAccessibleListener(nullptr, ""); };
  ClickOn("TabMouse", sample::kView);
  ClickOn("TabMouse", sample::kHome);
  EXPECT_EQ(heard_.calls.size(), 1u);
}

TEST_F(AccessibleNotifyTest, AFailingListenerLeavesTheRibbonWorking) {
  // The exception must neither escape the click nor keep the tab from being selected and its event
  // raised.
  heard_.on_call = [] { throw std::runtime_error("bridge down"); };
  ClickOn("TabMouse", sample::kView);
  ASSERT_FALSE(raised_.empty());
  EXPECT_EQ(raised_.back().name, "TabClick");
  EXPECT_EQ(r_.CurrentTab(), "view");
}

}  // namespace
}  // namespace zel
