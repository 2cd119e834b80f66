// Keyboard access through the real dispatch of a headless window: KeyTips and focus moves
// reach tabs, buttons and launchers and raise the events a click raises; Escape, Alt, F10 and
// the pointer leave; nothing of the elements changes but what the reached routine changes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/ribbon/support/element_dump.h"
#include "tests/ribbon/support/interaction_fixture.h"
#include "tests/ribbon/support/keyboard_fixture.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

using test_support::InteractionTest;
using test_support::KeyboardInteractionTest;
using test_support::RaisedEvent;

// Drives a ribbon with typed keys in two ways. A table row plays its whole key sequence and only
// then compares the events, the mode, the focus and the shown KeyTips, so it describes an end
// state and not the steps to it. The tests after the table call the window directly, because they
// look between keys, set host keys first or use the pointer. Both kinds read the ribbon r_ and the
// list raised_, which gathers events in the order they arrive.
struct KeyCase {
  const char* name;
  std::vector<const char*> keys;
  // Holds the events of the whole sequence, so the tab click that opens a panel belongs here as
  // well as the button click after it.
  std::vector<RaisedEvent> events;
  KeyboardMode mode;
  std::string focus;                 // "kind:index", "" for none
  std::vector<std::string> keytips;  // "kind:index:keys"
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyboardTest : public KeyboardInteractionTest, public testing::WithParamInterface<KeyCase> {
 protected:
  // A key chord, or the host's own call "LeaveKeyboard".
  void Type(const char* chord) {
    // Caught before the fixture sees it, since this is a call and not a key. The std::string makes
    // the comparison one of text; two const char pointers would compare addresses.
    if (std::string(chord) == "LeaveKeyboard") return r_.LeaveKeyboard();
    // The qualified name reaches the fixture's Type, which this one hides; unqualified, the call
    // would recurse.
    KeyboardInteractionTest::Type(chord);
  }
};

TEST_P(KeyboardTest, EndsInThisState) {
  const KeyCase& c = GetParam();
  for (const char* k : c.keys) Type(k);
  // Compares the complete list, so an extra event or a wrong order fails as much as a missing one.
  EXPECT_EQ(raised_, c.events);
  // Compared by name so that a failure prints a readable mode.
  EXPECT_EQ(KeyboardModeName(r_.KeyMode()), KeyboardModeName(c.mode));
  EXPECT_EQ(Focus(), c.focus);
  EXPECT_EQ(KeyTips(), c.keytips);
}

// Expected whenever the tab level is shown, whichever tab has the focus: the last row of the table
// ends on tab:2 with this same list.
const std::vector<std::string> kTabTips = {"tab:0:H", "tab:1:I", "tab:2:V"};
// Typing H raises this even though Home's panel is already showing, as the rows that reach its
// buttons by F10 and Down without a tab click prove.
const RaisedEvent kHomeClick{"TabClick", "home", "Home"};
constexpr KeyboardMode kNone = KeyboardMode::kNone;
constexpr KeyboardMode kTips = KeyboardMode::kKeyTips;
constexpr KeyboardMode kFocus = KeyboardMode::kFocus;

// The rows together fix the walk through Home's panel: Down lands on button:1, Right goes to the
// cut button, Right again to launcher:0, and Shift+Tab from button:1 wraps to button:3. Moving the
// focus raises nothing; Return on a tab clicks it and stays in focus mode, while clicking a button
// or launcher ends keyboard access. After Alt and V the focus is still tab:2 although the KeyTips
// are already the panel's.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardTest,
    testing::ValuesIn(std::vector<KeyCase>{
        {"NothingBeforeAlt", {"H", "Down", "Return"}, {}, kNone, "", {}},
        {"AltShowsTheTabsKeyTips", {"Alt"}, {}, kTips, "tab:0", kTabTips},
        {"F10DoesToo", {"F10"}, {}, kTips, "tab:0", kTabTips},
        {"AltWithAnotherKeyIsNotAlone", {"Alt+H"}, {}, kNone, "", {}},
        {"AltAgainLeaves", {"Alt", "Alt"}, {}, kNone, "", {}},
        {"F10AgainLeaves", {"Alt", "F10"}, {}, kNone, "", {}},
        {"UnknownKeyTipChangesNothing", {"Alt", "Q"}, {}, kTips, "tab:0", kTabTips},
        {"TabKeyTipClicksTheTabAndShowsItsPanel",
         {"Alt", "V"},
         {{"TabClick", "view", "View"}},
         kTips,
         "tab:2",
         {"button:1:G", "button:2:T", "launcher:1:A"}},
        {"ButtonKeyTipClicksTheButton",
         {"Alt", "H", "P"},
         {kHomeClick, {"ButtonClick", "paste", "Paste"}},
         kNone,
         "",
         {}},
        {"LauncherKeyTipRaisesCatClick",
         {"Alt", "H", "L"},
         {kHomeClick, {"CatClick", "clip", "Clipboard"}},
         kNone,
         "",
         {}},
        {"EscapeBacksOutOneLevel", {"Alt", "H", "Escape"}, {kHomeClick}, kTips, "tab:0", kTabTips},
        {"EscapeTwiceLeaves", {"Alt", "H", "Escape", "Escape"}, {kHomeClick}, kNone, "", {}},
        {"ArrowMovesTheFocusAndHidesKeyTips", {"Alt", "Right"}, {}, kFocus, "tab:1", {}},
        {"LeftWrapsAcrossTheTabs", {"F10", "Left"}, {}, kFocus, "tab:2", {}},
        {"ReturnOnATabClicksIt",
         {"F10", "Right", "Return"},
         {{"TabClick", "insert", "Insert"}},
         kFocus,
         "tab:1",
         {}},
        {"DownEntersThePanel", {"F10", "Down"}, {}, kFocus, "button:1", {}},
        {"ReadingOrderPutsTheLauncherAfterItsBlock",
         {"F10", "Down", "Right", "Right"},
         {},
         kFocus,
         "launcher:0",
         {}},
        {"ShiftTabGoesBackAndWraps", {"F10", "Down", "Shift+Tab"}, {}, kFocus, "button:3", {}},
        {"HomeAndEnd", {"F10", "Down", "End", "Left", "Home"}, {}, kFocus, "button:1", {}},
        {"ReturnOnAButtonClicksIt",
         {"F10", "Down", "Right", "Return"},
         {{"ButtonClick", "cut", "Cut\r\nSelection"}},
         kNone,
         "",
         {}},
        {"SpaceOnALauncherRaisesCatClick",
         {"F10", "Down", "Right", "Right", "Space"},
         {{"CatClick", "clip", "Clipboard"}},
         kNone,
         "",
         {}},
        {"UpGoesBackToTheTabs", {"F10", "Down", "Up"}, {}, kFocus, "tab:0", {}},
        {"EscapeFromThePanelGoesToTheTabs", {"F10", "Down", "Escape"}, {}, kFocus, "tab:0", {}},
        {"KeyTipsOfThePanelThenAnArrow",
         {"Alt", "H", "Right"},
         {kHomeClick},
         kFocus,
         "button:1",
         {}},
        {"LeaveKeyboardEndsTheKeyTips", {"Alt", "LeaveKeyboard"}, {}, kNone, "", {}},
        {"LeaveKeyboardEndsThePanelsKeyTips",
         {"Alt", "H", "LeaveKeyboard"},
         {kHomeClick},
         kNone,
         "",
         {}},
        {"LeaveKeyboardEndsFocusMode", {"F10", "Down", "LeaveKeyboard"}, {}, kNone, "", {}},
        {"LeaveKeyboardWithoutAModeDoesNothing", {"LeaveKeyboard"}, {}, kNone, "", {}},
        {"AltAfterLeaveKeyboardStartsAgain",
         {"Alt", "V", "LeaveKeyboard", "Alt"},
         {{"TabClick", "view", "View"}},
         kTips,
         "tab:2",
         kTabTips},
    }),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

class KeyboardAccessTest : public InteractionTest {};

TEST_F(KeyboardAccessTest, APointerPressLeavesKeyboardAccess) {
  window_.TypeKey(ui::Key::kF10);
  window_.TypeKey(ui::Key::kDown);
  // Without this the checks at the end would also pass if keyboard access had never begun.
  ASSERT_EQ(r_.KeyMode(), KeyboardMode::kFocus);
  // Press takes no position, so the pointer has to be moved first.
  window_.MoveTo(600, 100);
  window_.Press();
  window_.Release();
  EXPECT_EQ(r_.KeyMode(), KeyboardMode::kNone);
  EXPECT_FALSE(r_.KeyboardFocus());
}

TEST_F(KeyboardAccessTest, ShowingAndMovingChangeNoElement) {
  // Taken before the first key, so each later dump is held against the untouched elements and a
  // change that a later key undoes is still caught.
  const std::string before = test_support::DumpElements(ControlOf(r_).GetSurface());
  // Walks through KeyTips, the tabs, the panel, back to the tabs and out. No key here clicks
  // anything, so no element has a reason to change.
  for (ui::Key k : {ui::Key::kAlt, ui::Key::kRight, ui::Key::kDown, ui::Key::kRight, ui::Key::kUp,
                    ui::Key::kEscape}) {
    window_.TypeKey(k);
    EXPECT_EQ(test_support::DumpElements(ControlOf(r_).GetSurface()), before) << ui::KeyName(k);
  }
}

TEST_F(KeyboardAccessTest, HostKeyTipsReplaceTheDefaults) {
  r_.SetTabKeyTip("view", "z");
  r_.SetButtonKeyTip("paste", "X1");
  window_.TypeKey(ui::Key::kAlt);
  // View is the last of the three tabs, so its KeyTip is at the back; the host's "z" is shown in
  // upper case.
  ASSERT_EQ(r_.ShownKeyTips().back().keys, "Z");
  window_.TypeKey(ui::Key::kH);
  // X only begins "X1", so it narrows the shown KeyTips and clicks nothing yet.
  window_.TypeKey(ui::Key::kX);
  EXPECT_EQ(r_.ShownKeyTips().size(), 1u) << "only the keys that begin with X stay";
  window_.TypeKey(ui::Key::k1);
  // Looks at the last event because H has already raised Home's TabClick.
  EXPECT_EQ(raised_.back(), (RaisedEvent{"ButtonClick", "paste", "Paste"}));
}

TEST_F(KeyboardAccessTest, MalformedHostKeyTipIsRefused) {
  for (const char* bad : {"", "ABC", "?"}) {
    if (*bad == 0) continue;  // "" restores the default, below
    try {
      r_.SetCatKeyTip("clip", bad);
      // Reached only when the call did not throw.
      ADD_FAILURE() << bad << " accepted";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), ui::kErrInvalidArgument) << bad;
    }
  }
  // Set first so that the empty string has something to undo; otherwise L would show even if
  // clearing did nothing.
  r_.SetCatKeyTip("clip", "Q");
  r_.SetCatKeyTip("clip", "");
  window_.TypeKey(ui::Key::kAlt);
  window_.TypeKey(ui::Key::kH);
  EXPECT_EQ(r_.ShownKeyTips().back().keys, "L") << "the default is back";
}

TEST_F(KeyboardAccessTest, KeyTipsStayTheSameAcrossRefresh) {
  window_.TypeKey(ui::Key::kAlt);
  window_.TypeKey(ui::Key::kV);
  const std::vector<ShownKeyTip> before = r_.ShownKeyTips();
  // Refreshes while the panel's KeyTips are up; the list saved before it is a copy.
  r_.Refresh();
  const std::vector<ShownKeyTip> after = r_.ShownKeyTips();
  // Stops the test on a different count, since the loop indexes both lists by the size of one.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].keys, before[i].keys);
}

}  // namespace
}  // namespace zel
