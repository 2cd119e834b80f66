// Contextual tab groups: the header spans exactly its tabs and moves none of them, the tabs
// are tinted, hiding a group hides exactly its tabs as SetTabVisible does, a press on the
// header still reaches the tab under it, the tree and the KeyTips follow, unknown IDs raise 9.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ribbon/support/element_dump.h"
#include "tests/ribbon/support/interaction_fixture.h"
#include "tests/ribbon/support/keyboard_fixture.h"
#include "ui/accessibility/accessible.h"
#include "ui/core/image_element.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/geometry.h"

namespace zel {
namespace {

using test_support::InteractionTest;
using test_support::KeyboardInteractionTest;
using test_support::RaisedEvent;
namespace s = test_support::sample;

constexpr ui::Color kOrange = Rgb(0xD0, 0x80, 0x20);

// Insert and View in "tools", Home in none.
void GroupInsertAndView(ZelRibbon& r) {
  // The group has to exist before tabs can join it, because SetTabGroup raises error 9 for a group
  // ID it does not know.
  r.AddTabGroup("tools", "Table Tools", kOrange);
  r.SetTabGroup("insert", "tools");
  r.SetTabGroup("view", "tools");
  // The header and the tints are checked on the elements, so the build has to run after the last
  // SetTabGroup.
  r.Refresh();
}

// Throws instead of returning null, so a missing element ends the test with its family name rather
// than a null dereference. Callers look the element up again after a Refresh and do not keep the
// reference across one.
const ui::Element& Member(const ZelRibbon& r, const char* family, int index) {
  const ui::Element* e = ControlOf(r).GetSurface().Find(family, index);
  if (e == nullptr) throw std::runtime_error(std::string(family) + " is not loaded");
  return *e;
}

float RightOf(const ui::Bounds& b) { return b.left + b.width; }

// Where every tab element is and how large, whether it shows: what a group must leave alone.
std::string TabGeometry(const ZelRibbon& r) {
  // One string holds every measurement, so a single EXPECT_EQ covers all the pieces and a mismatch
  // prints both layouts. Each record is family, tab index, left, top, width and height, closed by
  // "v " for visible or "h " for hidden.
  std::string out;
  for (const char* family : {"TabMouse", "Tab_caption", "Tab_left", "Tab_center", "Tab_right",
                             "Tab_left_over", "Tab_center_over", "Tab_right_over"}) {
    // Relies on the sample tabs having consecutive indexes from kHome to kView; a tab placed after
    // kView would not be measured.
    for (int i = s::kHome; i <= s::kView; ++i) {
      const ui::Element& e = Member(r, family, i);
      const ui::Bounds b = e.GetBounds();
      out += std::string(family) + std::to_string(i) + ":" + std::to_string(b.left) + "," +
             std::to_string(b.top) + "," + std::to_string(b.width) + "," +
             std::to_string(b.height) + (e.Visible() ? "v " : "h ");
    }
  }
  return out;
}

class TabGroupTest : public InteractionTest {};

TEST_F(TabGroupTest, TheHeaderSpansExactlyItsTabsAndMovesNone) {
  // Taken while no group exists, so the comparison after grouping shows that the header takes no
  // room from the tabs.
  const std::string before = TabGeometry(r_);
  GroupInsertAndView(r_);
  EXPECT_EQ(TabGeometry(r_), before);
  const std::vector<TabGroupInfo> groups = r_.TabGroups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].tabs, (std::vector<std::string>{"insert", "view"}));
  const ui::Bounds header = groups[0].header;
  // TabMouse is the area that takes a tab's clicks. Insert and View are neighbours, so the
  // header's left edge comes from the first and its right edge from the second.
  EXPECT_EQ(header.left, Member(r_, "TabMouse", s::kInsert).Left());
  EXPECT_EQ(RightOf(header), RightOf(Member(r_, "TabMouse", s::kView).GetBounds()));
  EXPECT_EQ(header.top, 0);
  // In the margin above the captions' ink, which starts lower than a quarter of the tab.
  EXPECT_GT(header.height, 0);
  EXPECT_LE(header.height, Member(r_, "TabMouse", s::kView).Height() / 3);
  // TabGroups() is what the host is told and this element is what is drawn, so the two are
  // compared as well. The only group has header index 0.
  const ui::Element& drawn = Member(r_, "TabGroupHeader", 0);
  EXPECT_TRUE(drawn.Visible());
  EXPECT_EQ(drawn.Left(), header.left);
  EXPECT_EQ(RightOf(drawn.GetBounds()), RightOf(header));
}

TEST_F(TabGroupTest, OnlyTheGroupsTabsAreTintedAndLeavingTheGroupUntintsThem) {
  GroupInsertAndView(r_);
  // With View selected, one grouped tab is checked in the selected state and the other in the
  // unselected state; both must carry the tint.
  r_.SelectTab("view");
  // Looks the element up on each call, so the same lambda gives the current answer before and
  // after a Refresh. The cast is unchecked and relies on Tab_center being a family of images.
  auto toned = [&](int i) {
    return static_cast<const ui::ImageElement&>(Member(r_, "Tab_center", i)).GetTone().has_value();
  };
  EXPECT_FALSE(toned(s::kHome));
  EXPECT_TRUE(toned(s::kInsert));
  EXPECT_TRUE(toned(s::kView));
  // An empty group ID takes the tab out of its group. View is still the selected tab here, so its
  // tint must go even in that state.
  r_.SetTabGroup("view", "");
  r_.Refresh();
  EXPECT_FALSE(toned(s::kView));
  EXPECT_EQ(r_.TabGroups()[0].tabs, std::vector<std::string>{"insert"});
  EXPECT_EQ(RightOf(r_.TabGroups()[0].header),
            RightOf(Member(r_, "TabMouse", s::kInsert).GetBounds()));
}

TEST_F(TabGroupTest, HidingTheGroupHidesExactlyItsTabsAndShowingBringsThemBack) {
  GroupInsertAndView(r_);
  const std::string grouped = TabGeometry(r_);
  const float home_width = Member(r_, "TabMouse", s::kHome).Width();
  // Selects a tab that is about to disappear, which forces the selection to move; Home is the only
  // tab left to take it.
  r_.SelectTab("view");
  r_.SetTabGroupVisible("tools", false);
  r_.Refresh();
  EXPECT_EQ(Member(r_, "TabMouse", s::kHome).Width(), home_width);
  // Hidden tabs stay loaded with zero width; if they were unloaded, Member would throw here.
  EXPECT_EQ(Member(r_, "TabMouse", s::kInsert).Width(), 0);
  EXPECT_EQ(Member(r_, "TabMouse", s::kView).Width(), 0);
  EXPECT_EQ(r_.CurrentTab(), "home");
  EXPECT_TRUE(r_.TabVisible("view"));  // the tab's own flag is the host's
  EXPECT_FALSE(Member(r_, "TabGroupHeader", 0).Visible());
  // A hidden group keeps its entry in TabGroups(), with an empty header and its visible flag off.
  EXPECT_EQ(r_.TabGroups()[0].header.width, 0);
  EXPECT_FALSE(r_.TabGroups()[0].visible);
  r_.SetTabGroupVisible("tools", true);
  r_.Refresh();
  EXPECT_EQ(TabGeometry(r_), grouped);
  EXPECT_TRUE(Member(r_, "TabGroupHeader", 0).Visible());
}

TEST_F(TabGroupTest, ATabTheHostHidHidesWithinItsShownGroup) {
  GroupInsertAndView(r_);
  // The group itself stays visible, so this checks the tab's own flag alone. Insert drops out of
  // the span, and the header must start at View instead of at an empty place.
  r_.SetTabVisible("insert", false);
  r_.Refresh();
  const ui::Bounds header = r_.TabGroups()[0].header;
  EXPECT_EQ(header.left, Member(r_, "TabMouse", s::kView).Left());
  EXPECT_EQ(RightOf(header), RightOf(Member(r_, "TabMouse", s::kView).GetBounds()));
}

TEST_F(TabGroupTest, APressOnTheHeaderSelectsTheTabUnderIt) {
  GroupInsertAndView(r_);
  const ui::Bounds view = Member(r_, "TabMouse", s::kView).GetBounds();
  // The horizontal centre of View, turned from twips into pixels, and a row close to the top edge,
  // where the header begins.
  const test_support::Pixel at{static_cast<int>((view.left + view.width / 2) / ui::kTwipsPerPixel),
                               2};
  DispatchAt(ui::InputType::kDown, at);
  DispatchAt(ui::InputType::kUp, at);
  // The whole list is compared, so an additional event raised for the header itself would fail the
  // test too.
  EXPECT_EQ(raised_, (std::vector<RaisedEvent>{{"TabClick", "view", "View"}}));
  EXPECT_EQ(r_.CurrentTab(), "view");
}

TEST_F(TabGroupTest, AGroupedTabsDescriptionNamesItsGroup) {
  GroupInsertAndView(r_);
  const ui::AccessibleNode tree = r_.AccessibleTree("Ribbon");
  // Find gives null for a node that is not in the tree, so this stops the test before the next
  // line dereferences it.
  ASSERT_NE(tree.Find("tab/view"), nullptr);
  EXPECT_EQ(tree.Find("tab/view")->description, "Table Tools");
  EXPECT_EQ(tree.Find("tab/home")->description, "");
  r_.SetTabGroupVisible("tools", false);
  r_.Refresh();
  EXPECT_EQ(r_.AccessibleTree("Ribbon").Find("tab/view"), nullptr);
}

TEST_F(TabGroupTest, AddingAGroupAgainChangesItsCaptionAndColour) {
  GroupInsertAndView(r_);
  r_.AddTabGroup("tools", "Design", Rgb(0x20, 0x80, 0x20));
  r_.Refresh();
  // A known ID updates the existing entry; a second entry under the same ID would make the size 2.
  ASSERT_EQ(r_.TabGroups().size(), 1u);
  EXPECT_EQ(r_.TabGroups()[0].caption, "Design");
  EXPECT_EQ(r_.TabGroups()[0].color, Rgb(0x20, 0x80, 0x20));
  EXPECT_EQ(static_cast<const ui::LabelElement&>(Member(r_, "TabGroupHeader", 0)).Caption(),
            "Design");
}

// ---- Refused calls ------------------------------------------------------------------------

struct RefusedGroupCase {
  // Also serves as the last part of the test's name, so it may hold only letters, digits and
  // underscores and must be unique in the list.
  const char* name;
  std::function<void(ZelRibbon&)> call;
};
// Without this overload GoogleTest would print the struct as raw bytes. It has to stay in the
// namespace of the type to be found.
void PrintTo(const RefusedGroupCase& c, std::ostream* os) { *os << c.name; }

// InteractionTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RefusedGroupCallTest : public InteractionTest,
                             public testing::WithParamInterface<RefusedGroupCase> {};

TEST_P(RefusedGroupCallTest, RaisesNineAndChangesNothing) {
  r_.AddTabGroup("tools", "Table Tools", kOrange);
  r_.SetTabGroup("view", "tools");
  r_.Refresh();
  // Both dumps are taken right after a Refresh, so a change that the refused call left in the
  // stored data and that shows only in the next build is caught as well.
  const std::string before = test_support::DumpElements(ControlOf(r_).GetSurface());
  try {
    GetParam().call(r_);
    // Returns from the test at once, so the comparisons below run only after a call that did
    // raise.
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), ui::kErrSubscriptOutOfRange);
    EXPECT_EQ(e.Source(), kRibbonSource);
  }
  r_.Refresh();
  EXPECT_EQ(test_support::DumpElements(ControlOf(r_).GetSurface()), before);
  EXPECT_EQ(r_.TabGroups()[0].tabs, std::vector<std::string>{"view"});
}

// Each call has one thing wrong: an unknown tab with a known group, or a known tab with an unknown
// group. The last one differs from "tools" only in the case of its first letter.
INSTANTIATE_TEST_SUITE_P(
    Calls, RefusedGroupCallTest,
    testing::ValuesIn(std::vector<RefusedGroupCase>{
        {"SetTabGroupOfAnUnknownTab", [](ZelRibbon& r) { r.SetTabGroup("nope", "tools"); }},
        {"SetTabGroupToAnUnknownGroup", [](ZelRibbon& r) { r.SetTabGroup("view", "nope"); }},
        {"SetTabGroupVisibleOfAnUnknownGroup",
         [](ZelRibbon& r) { r.SetTabGroupVisible("nope", false); }},
        {"GroupIdsCompareExactly", [](ZelRibbon& r) { r.SetTabGroupVisible("Tools", false); }},
    }),
    [](const testing::TestParamInfo<RefusedGroupCase>& info) {
      return std::string(info.param.name);
    });

TEST(TabGroupErrors, BeforeAnyGroupIsAddedEveryGroupIsUnknown) {
  test_support::RibbonForm form;
  form.ribbon.AddTab("t", "T");
  // The tab "t" exists, so the unknown group is the only reason for either call to fail.
  for (const std::function<void()>& call :
       std::vector<std::function<void()>>{[&] { form.ribbon.SetTabGroup("t", "g"); },
                                          [&] { form.ribbon.SetTabGroupVisible("g", true); }}) {
    try {
      call();
      // Does not leave the loop, so the second call is still tried when the first one raises
      // nothing.
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), ui::kErrSubscriptOutOfRange);
    }
  }
  EXPECT_TRUE(form.ribbon.TabGroups().empty());
}

// ---- KeyTips ------------------------------------------------------------------------------

class TabGroupKeyTest : public KeyboardInteractionTest {};

TEST_F(TabGroupKeyTest, AHiddenGroupsTabsHaveNoKeyTip) {
  GroupInsertAndView(r_);
  Type("Alt");
  EXPECT_EQ(KeyTips(), (std::vector<std::string>{"tab:0:H", "tab:1:I", "tab:2:V"}));
  // Closes the first set of KeyTips, so the next Alt opens a new one built after the group was
  // hidden.
  Type("Escape");
  r_.SetTabGroupVisible("tools", false);
  r_.Refresh();
  Type("Alt");
  EXPECT_EQ(KeyTips(), std::vector<std::string>{"tab:0:H"});
}

}  // namespace
}  // namespace zel
