// The host's KeyTips never leave an item out of reach: keys that could not be told apart from
// another item's host keys on a level they share are refused when set, and keys that come to
// collide later give way to a default for the later item, recorded but not reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ribbon/support/keyboard_fixture.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

using test_support::KeyboardInteractionTest;

enum class Setter { kTab, kButton, kCat };

// One call to a KeyTip setter, kept as data. The id need not belong to an item that exists yet;
// several cases depend on that.
struct HostKeys {
  Setter setter;
  const char* id;
  const char* keys;
};

class HostKeyTipsTest : public KeyboardInteractionTest {
 protected:
  // Lets the setter's exception through, since that is how a test learns that the keys were
  // refused.
  void Set(const HostKeys& k) {
    switch (k.setter) {
      case Setter::kTab:
        return r_.SetTabKeyTip(k.id, k.keys);
      case Setter::kButton:
        return r_.SetButtonKeyTip(k.id, k.keys);
      case Setter::kCat:
        return r_.SetCatKeyTip(k.id, k.keys);
    }
  }

  // The strip's KeyTips, then each of Home's and View's panel, as typing them shows them.
  std::vector<std::string> EveryLevel() {
    // Starts from outside keyboard mode, whatever the caller did before, so that Alt opens the
    // strip.
    r_.LeaveKeyboard();
    Type("Alt");
    // Strip entries go in unprefixed, as "tab:0:Q", while panel entries get the tab's id and a
    // blank in front, as "home button:1:P". LaterCollisionTest tells the levels apart by that
    // blank.
    std::vector<std::string> all = KeyTips();
    // Kept in a local list because typing a tab's keys changes which KeyTips are shown while the
    // loop is still running.
    const std::vector<ShownKeyTip> tabs = r_.ShownKeyTips();
    for (const ShownKeyTip& tab : tabs) {
      if (tab.id == "insert") continue;
      r_.LeaveKeyboard();
      Type("Alt");
      // Keys go in one character at a time, as a user would press them: "WA" is W, then A.
      for (char c : tab.keys) Type(std::string(1, c).c_str());
      for (const std::string& k : KeyTips()) all.push_back(tab.id + " " + k);
    }
    r_.LeaveKeyboard();
    return all;
  }

  const ui::HandlerErrors& Errors() { return ControlOf(r_).GetSurface().Errors(); }
};

struct SetCase {
  const char* name;
  // Calls made before the one under test. They run outside the try block, so each of them has to
  // be accepted.
  std::vector<HostKeys> before;
  HostKeys set;
  bool refused;
};
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class SetHostKeyTipTest : public HostKeyTipsTest, public testing::WithParamInterface<SetCase> {};

TEST_P(SetHostKeyTipTest, RefusesOnlyKeysThatCollideOnALevelTheyShare) {
  const SetCase& c = GetParam();
  for (const HostKeys& k : c.before) Set(k);
  // Taken before the call under test, so that a refusal can be shown to leave every KeyTip read
  // here as it was.
  const std::vector<std::string> keytips = EveryLevel();
  try {
    Set(c.set);
    // Reached only when the setter returned normally, so this fails for the rows that expect a
    // refusal; the catch block covers the opposite case.
    EXPECT_FALSE(c.refused) << "accepted";
  } catch (const Error& e) {
    EXPECT_TRUE(c.refused) << e.Description();
    EXPECT_EQ(e.Number(), ui::kErrInvalidArgument);
    EXPECT_EQ(e.Source(), kRibbonSource);
    EXPECT_EQ(EveryLevel(), keytips) << "a refused KeyTip changes nothing";
  }
}

constexpr Setter kTab = Setter::kTab, kButton = Setter::kButton, kCat = Setter::kCat;

// Two keys collide when one begins the other, whatever the case: with "W" and "WA", typing W would
// already be a complete choice. "WA" and "WB" part at the second character and are accepted. Only
// items on a shared level are compared, so P may serve both a tab and a button. A tab not yet
// added counts as being on the strip, whereas a button not yet added belongs to no panel and is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Setters, SetHostKeyTipTest,
    testing::ValuesIn(std::vector<SetCase>{
        {"TwoTabsOnOneKey", {{kTab, "home", "Q"}}, {kTab, "view", "Q"}, true},
        {"AnyCase", {{kTab, "home", "q"}}, {kTab, "view", "Q"}, true},
        {"TabKeyBegunByAnother", {{kTab, "home", "WA"}}, {kTab, "view", "W"}, true},
        {"TabKeyBeginningAnother", {{kTab, "home", "W"}}, {kTab, "view", "WA"}, true},
        {"TabNotAddedYetIsOnTheStrip", {{kTab, "later", "Q"}}, {kTab, "view", "Q"}, true},
        {"TabsOnTwoCharactersApart", {{kTab, "home", "WA"}}, {kTab, "view", "WB"}, false},
        {"SameTabAgain", {{kTab, "home", "Q"}}, {kTab, "home", "QA"}, false},
        {"DefaultAgainAlwaysSucceeds", {{kTab, "home", "Q"}}, {kTab, "view", ""}, false},
        {"TabAndButtonOnDifferentLevels", {{kTab, "home", "P"}}, {kButton, "paste", "P"}, false},
        {"ButtonsOfOneBlock", {{kButton, "paste", "P"}}, {kButton, "cut", "P"}, true},
        {"ButtonsOfOnePanel", {{kButton, "paste", "P"}}, {kButton, "bold", "PA"}, true},
        {"ButtonOnALaunchersKey", {{kCat, "clip", "L"}}, {kButton, "bold", "L"}, true},
        {"LauncherOnAButtonsKey", {{kButton, "bold", "L"}}, {kCat, "clip", "L"}, true},
        {"ButtonsOfDifferentTabs", {{kButton, "paste", "P"}}, {kButton, "grid", "P"}, false},
        {"LauncherOfAnotherTab", {{kCat, "tables", "T"}}, {kButton, "paste", "T"}, false},
        {"ButtonNotAddedYet", {{kButton, "paste", "P"}}, {kButton, "later", "P"}, false},
        {"CategoryWithoutALauncher", {{kCat, "font", "F"}}, {kButton, "paste", "F"}, false},
    }),
    [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

struct LaterCase {
  const char* name;
  std::vector<HostKeys> keys;
  void (*add)(ZelRibbon& r);
  std::string level;   // "" for the strip, else the tab whose panel it is
  std::string kept;    // "kind:index:keys" of the item that keeps its keys
  std::string fallen;  // "kind:index" of the item that takes a default
  // The keys the fallen item would have had from the host; what it shows in the end must differ
  // from them.
  std::string host_keys;
};
void PrintTo(const LaterCase& c, std::ostream* os) { *os << c.name; }

class LaterCollisionTest : public HostKeyTipsTest, public testing::WithParamInterface<LaterCase> {};

// The later item shows a default no other KeyTip of the level begins or is begun by, and the
// error sink keeps one record of it however often the keys are read again.
TEST_P(LaterCollisionTest, TheLaterItemTakesADefault) {
  const LaterCase& c = GetParam();
  // These calls are all accepted, as nothing collides yet; it is the add step that brings the two
  // items together on one level.
  for (const HostKeys& k : c.keys) Set(k);
  c.add(r_);
  r_.Refresh();
  std::vector<std::string> level;  // "kind:index:keys"
  for (const std::string& k : EveryLevel()) {
    // For "home button:1:P" the blank is at 4, so the level is "home" and "button:1:P" is kept. A
    // strip entry has no blank and is kept whole when the case asks for the strip.
    const size_t space = k.find(' ');
    if (c.level.empty() ? space == std::string::npos : k.substr(0, space) == c.level) {
      level.push_back(k.substr(space == std::string::npos ? 0 : space + 1));
    }
  }
  EXPECT_NE(std::find(level.begin(), level.end(), c.kept), level.end())
      << testing::PrintToString(level);
  std::string fallen_keys;
  for (const std::string& k : level) {
    // The colon belongs to the match: without it "button:4" would also match an entry such as
    // "button:40:X".
    if (k.rfind(c.fallen + ":", 0) == 0) fallen_keys = k.substr(c.fallen.size() + 1);
  }
  // Stops here if the item shows no KeyTip at all, as an empty string would pass the next check by
  // simply being different.
  ASSERT_FALSE(fallen_keys.empty()) << testing::PrintToString(level);
  EXPECT_NE(fallen_keys, c.host_keys);
  for (size_t i = 0; i < level.size(); ++i) {
    const std::string a = level[i].substr(level[i].rfind(':') + 1);
    for (size_t j = i + 1; j < level.size(); ++j) {
      const std::string b = level[j].substr(level[j].rfind(':') + 1);
      // Cuts both keys to the shorter length, so equality means that one begins the other. "P" and
      // "PA" both give "P" and fail; "PA" and "PB" stay different and pass. The test is symmetric,
      // so each pair is taken once.
      EXPECT_NE(a.substr(0, b.size()), b.substr(0, a.size())) << level[i] << ", " << level[j];
    }
  }
  // Builds and reads the KeyTips a second time, so that a record written on each pass would show
  // up as a duplicate below.
  r_.Refresh();
  EveryLevel();
  std::vector<ui::SwallowedError> records;  // a build may skip steps of its own
  for (const ui::SwallowedError& e : Errors().Swallowed()) {
    if (e.description.find("KeyTip") != std::string::npos) records.push_back(e);
  }
  // Must stop the test on failure, because front() on an empty vector is undefined.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records.front().number, ui::kErrInvalidArgument);
  EXPECT_EQ(records.front().source, kRibbonSource);
}

// Host keys go by id, so a second item with the same id asks for the same keys. In the "late" row,
// PA and P are both accepted while "late" is on no panel; once it is added to "font", P begins PA
// on the home panel, so button 1 keeps P and button 4 takes a default. The order of adding
// decides, not the order of setting: "late" was given its keys first and still gives way.
INSTANTIATE_TEST_SUITE_P(Assignment, LaterCollisionTest,
                         testing::ValuesIn(std::vector<LaterCase>{
                             {"TabIDHeldTwice",
                              {{kTab, "home", "Q"}},
                              [](ZelRibbon& r) { r.AddTab("home", "Second home"); },
                              "",
                              "tab:0:Q",
                              "tab:3",
                              "Q"},
                             {"ButtonAddedAfterItsKeysWereTaken",
                              {{kButton, "late", "PA"}, {kButton, "paste", "P"}},
                              [](ZelRibbon& r) { r.AddButton("late", "font", "Late", 1); },
                              "home",
                              "button:1:P",
                              "button:4",
                              "PA"},
                             {"ButtonIDHeldTwice",
                              {{kButton, "paste", "X"}},
                              [](ZelRibbon& r) { r.AddButton("paste", "font", "Paste again", 1); },
                              "home",
                              "button:1:X",
                              "button:4",
                              "X"},
                             {"LauncherAddedToATabLater",
                              {{kCat, "more", "B"}, {kButton, "bold", "B"}},
                              [](ZelRibbon& r) { r.AddCat("more", "home", "More", true); },
                              "home",
                              "button:3:B",
                              "launcher:2",
                              "B"},
                         }),
                         [](const testing::TestParamInfo<LaterCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zel
