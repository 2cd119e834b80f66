// The tab strip: tabs laid out from 90 twips, touching, each hit area spanning its tab, the
// selected look on the tab named by CurrentTab, and a rebuild that gives the same strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ribbon/support/element_dump.h"
#include "tests/ribbon/support/layout_pointer.h"
#include "tests/ribbon/support/ribbon_fixture.h"

namespace zel {
namespace {

using test_support::Bound;
using test_support::El;
using test_support::Label;
using test_support::Shown;
using test_support::ZRank;

// Each family holds one element per tab, indexed by tab number, with index 0 as the template. The
// highest index is therefore the tab count minus one, and it is 0 both for one tab and for none.
const std::vector<std::string> kTabFamilies = {"Tab_caption",    "Tab_left",      "Tab_center",
                                               "Tab_right",      "Tab_left_over", "Tab_center_over",
                                               "Tab_right_over", "TabMouse"};

// Tab i's geometry from its left edge L, edge widths a and b and caption width w.
void ExpectTabAt(const ZelRibbon& r, int i, float L) {
  SCOPED_TRACE("tab " + std::to_string(i));
  // The widths are read from the ribbon, so the checks below fix only how the pieces relate and
  // hold for any caption length. With a left edge at L, the caption starts at L + a, the right
  // edge piece at L + a + w, and the tab ends at L + a + w + b.
  const float a = El(r, "Tab_left", i).Width();
  const float b = El(r, "Tab_right", i).Width();
  const float w = Label(r, "Tab_caption", i).Width();
  EXPECT_EQ(El(r, "Tab_left", i).Left(), L);
  EXPECT_EQ(El(r, "Tab_center", i).Left(), L + a);
  EXPECT_EQ(El(r, "Tab_center", i).Width(), w);
  EXPECT_EQ(El(r, "Tab_caption", i).Left(), L + a);
  EXPECT_EQ(El(r, "Tab_right", i).Left(), L + a + w);
  // The hover pieces must cover the selected pieces exactly, so their positions are checked even
  // while they are hidden.
  EXPECT_EQ(El(r, "Tab_left_over", i).Left(), L);
  EXPECT_EQ(El(r, "Tab_center_over", i).Left(), L + a);
  EXPECT_EQ(El(r, "Tab_center_over", i).Width(), w);
  EXPECT_EQ(El(r, "Tab_right_over", i).Left(), L + a + w);
  EXPECT_EQ(El(r, "TabMouse", i).Left(), L);
  // The hit area spans both edges and the caption, so no part of the tab is dead to the pointer.
  // For an empty caption w is 0 and only a + b remains.
  EXPECT_EQ(El(r, "TabMouse", i).Width(), a + w + b);
  EXPECT_EQ(El(r, "Tab_caption", i).Top(), 60);
  for (const char* f : {"Tab_left", "Tab_center", "Tab_right", "Tab_left_over", "Tab_center_over",
                        "Tab_right_over", "TabMouse"}) {
    EXPECT_EQ(El(r, f, i).Top(), 0) << f;
    EXPECT_EQ(El(r, f, i).Height(), 360) << f;
  }
  // Caption and hit area show on every tab, selected or not. The other pieces depend on selection
  // and hover, so their visibility is left to the callers.
  EXPECT_TRUE(Shown(r, "Tab_caption", i));
  EXPECT_TRUE(Shown(r, "TabMouse", i));
}

// Checks the whole strip and returns the right end of the last tab.
float ExpectStrip(const ZelRibbon& r, int count) {
  // L carries the measured right end of one tab into the next call as its required left edge, so a
  // gap or an overlap fails at the following tab.
  float L = 90;
  for (int i = 0; i < count; ++i) {
    ExpectTabAt(r, i, L);
    L = El(r, "Tab_right", i).Left() + El(r, "Tab_right", i).Width();
  }
  // Needs a count of at least 1: an empty strip still has its templates, so its bound is 0 and not
  // -1.
  for (const std::string& f : kTabFamilies) EXPECT_EQ(Bound(r, f), count - 1) << f;
  return L;
}

// Gives each test its own form and a short name for its ribbon. The reference is bound to a member
// of form, so form must stay declared before it.
class TabStripTest : public testing::Test {
 protected:
  test_support::RibbonForm form;
  ZelRibbon& r = form.ribbon;
};

struct StripCase {
  const char* name;
  std::vector<std::string> captions;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class TabStripLayoutTest : public TabStripTest, public testing::WithParamInterface<StripCase> {};

// Lays out the captions of each case, then checks the geometry through ExpectStrip and the stored
// text tab by tab.
TEST_P(TabStripLayoutTest, TabsTouchAndHitAreasSpanThem) {
  r.SetTheme(0);
  const auto& captions = GetParam().captions;
  // The IDs t0, t1 and so on are distinct and not empty, so the captions are the only thing that
  // varies between cases.
  for (size_t i = 0; i < captions.size(); ++i) r.AddTab("t" + std::to_string(i), captions[i]);
  r.Refresh();
  ExpectStrip(r, static_cast<int>(captions.size()));
  for (size_t i = 0; i < captions.size(); ++i) {
    // The expected text goes through the same clean-up as the stored one: "Two\r\nWords" must show
    // as "Two Words".
    EXPECT_EQ(Label(r, "Tab_caption", i).Caption(), CleanLineBreaks(captions[i]));
    if (captions[i].empty()) {
      // Only the two edge pieces are left.
      EXPECT_EQ(El(r, "Tab_center", i).Width(), 0);
      // With w = 0 the hit area is the two edges alone, 300 twips in this theme. In EmptyBetween
      // the tab after the empty one therefore starts 300 twips to the right of it.
      EXPECT_EQ(El(r, "TabMouse", i).Width(), 300);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Captions, TabStripLayoutTest,
                         testing::Values(StripCase{"OneTab", {"Home"}},
                                         StripCase{"ThreeWidths",
                                                   {"Home", "W", "Page Layout Review"}},
                                         StripCase{"EmptyCaption", {""}},
                                         StripCase{"EmptyBetween", {"File", "", "View"}},
                                         StripCase{"LineBreakCleaned", {"Two\r\nWords", "x"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first tab is drawn with the index 0 elements themselves, so a single tab must load no
// further copies.
TEST_F(TabStripTest, OneTabUsesOnlyTheTemplates) {
  r.AddTab("home", "Home");
  r.Refresh();
  for (const std::string& f : kTabFamilies) {
    EXPECT_EQ(ControlOf(r).GetSurface().Family(f)->LoadedIndexes(), std::vector<int>{0}) << f;
  }
  ExpectTabAt(r, 0, 90);
  EXPECT_TRUE(Shown(r, "Tab_left", 0));
  EXPECT_TRUE(Shown(r, "Tab_center", 0));
  EXPECT_TRUE(Shown(r, "Tab_right", 0));
  EXPECT_FALSE(Shown(r, "Tab_center_over", 0));
}

// The bound of 0 would also fit a strip with one tab, so only the visibility check shows that the
// templates are hidden.
TEST_F(TabStripTest, EmptyTableShowsNothing) {
  r.Refresh();
  for (const std::string& f : kTabFamilies) {
    EXPECT_EQ(Bound(r, f), 0) << f;
    EXPECT_FALSE(Shown(r, f, 0)) << f;
  }
}

struct ColourCase {
  const char* name;
  int theme;  // -1: none applied
  // Expected caption colours by tab index; entry 0 belongs to the selected tab.
  std::vector<ui::Color> captions;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class TabCaptionColourTest : public TabStripTest, public testing::WithParamInterface<ColourCase> {};

// Nothing is clicked, so the first tab added is the selected one. In the Black case tab 0 must be
// 0x000000 and tabs 1 and 2 0xFFFFFF; in the Blue case both colours are equal.
TEST_P(TabCaptionColourTest, SelectedTabTakesTheActiveColour) {
  if (GetParam().theme >= 0) r.SetTheme(static_cast<int16_t>(GetParam().theme));
  r.AddTab("a", "Alpha");
  r.AddTab("b", "Beta");
  r.AddTab("c", "Gamma");
  r.Refresh();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Label(r, "Tab_caption", i).ForeColor(), GetParam().captions[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, TabCaptionColourTest,
                         testing::Values(ColourCase{"NoThemeAllBlack", -1, {0, 0, 0}},
                                         ColourCase{"Black", 0, {0x000000, 0xFFFFFF, 0xFFFFFF}},
                                         ColourCase{"Blue", 1, {0x8B4215, 0x8B4215, 0x8B4215}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares full dumps, so anything a second rebuild adds, moves or leaves behind shows up. The
// content mixes an empty tab caption, a two-line button caption, and categories with different
// flags.
TEST_F(TabStripTest, TwoRefreshesGiveTheSameElements) {
  r.SetTheme(0);
  r.AddTab("a", "Alpha");
  r.AddTab("b", "Beta");
  r.AddTab("c", "");
  r.AddCat("c1", "a", "Clipboard", true);
  r.AddCat("c2", "a", "Font", false);
  r.AddButton("b1", "c1", "Paste", 1, true, "Paste it");
  r.AddButton("b2", "c1", "Cut\r\nMore", 4);
  r.AddButton("b3", "c2", "Bold", 2);
  r.Refresh();
  const std::string first = test_support::DumpElements(ControlOf(r).GetSurface());
  r.Refresh();
  EXPECT_EQ(test_support::DumpElements(ControlOf(r).GetSurface()), first);
}

TEST_F(TabStripTest, TabsAddedAfterARefreshAppearAtTheRightEnd) {
  r.SetTheme(0);
  r.AddTab("a", "Alpha");
  r.AddTab("b", "Beta");
  r.Refresh();
  // Taken before the third tab exists, because the rebuild must leave the old tabs in place and
  // start the new one exactly here.
  const float end = El(r, "Tab_right", 1).Left() + El(r, "Tab_right", 1).Width();
  const float first_left = El(r, "Tab_center", 1).Left();
  r.AddTab("c", "Gamma");
  r.Refresh();
  ExpectStrip(r, 3);
  EXPECT_EQ(El(r, "Tab_center", 1).Left(), first_left);
  EXPECT_EQ(El(r, "Tab_left", 2).Left(), end);
  EXPECT_TRUE(Shown(r, "Tab_center", 0));
  // The new tab must not take the selection, which stays with the first tab.
  EXPECT_FALSE(Shown(r, "Tab_center", 2));
}

// Which tab shows the selected look after a rebuild: the first whose ID is CurrentTab.
struct SelectionCase {
  const char* name;
  std::vector<std::string> ids;
  int click;  // tab clicked before the rebuild, -1 for none
  // Index expected to look selected after the rebuild; it can differ from the clicked one when IDs
  // repeat.
  int selected;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class TabSelectionLookTest : public TabStripTest,
                             public testing::WithParamInterface<SelectionCase> {};

// Clicks a tab, rebuilds, and checks that the selected pieces and the active caption colour sit on
// exactly one tab.
TEST_P(TabSelectionLookTest, FollowsCurrentTab) {
  const SelectionCase& c = GetParam();
  r.SetTheme(0);
  for (const std::string& id : c.ids) r.AddTab(id, "Tab " + id);
  r.Refresh();
  if (c.click >= 0) {
    test_support::ClickNow(r, "TabMouse", c.click);
    // The rebuild goes by the ID and not by the index clicked, so the case means nothing unless
    // the click has stored that ID.
    ASSERT_EQ(r.CurrentTab(), c.ids[c.click]);
  }
  r.Refresh();
  ExpectStrip(r, static_cast<int>(c.ids.size()));
  for (int i = 0; i < static_cast<int>(c.ids.size()); ++i) {
    SCOPED_TRACE("tab " + std::to_string(i));
    const bool on = i == c.selected;
    EXPECT_EQ(Shown(r, "Tab_left", i), on);
    EXPECT_EQ(Shown(r, "Tab_center", i), on);
    EXPECT_EQ(Shown(r, "Tab_right", i), on);
    EXPECT_EQ(Label(r, "Tab_caption", i).ForeColor(),
              on ? r.ActiveTabTextColor() : r.TabTextColor());
  }
}

// With IDs a, b, b and a click on tab 2, CurrentTab is "b" and the rebuild finds it first at index
// 1, so tab 1 looks selected. With an empty first ID, CurrentTab starts as "b", again index 1.
INSTANTIATE_TEST_SUITE_P(
    Selection, TabSelectionLookTest,
    testing::Values(SelectionCase{"FirstByDefault", {"a", "b", "c"}, -1, 0},
                    SelectionCase{"AfterClickingTheLast", {"a", "b", "c"}, 2, 2},
                    SelectionCase{"AfterClickingTheMiddle", {"a", "b", "c"}, 1, 1},
                    SelectionCase{"BackToTheFirst", {"a", "b", "c"}, 0, 0},
                    // CurrentTab skips a first tab with an empty ID.
                    SelectionCase{"EmptyFirstId", {"", "b", "c"}, -1, 1},
                    SelectionCase{"DuplicateIdTakesTheFirst", {"a", "b", "b"}, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabStripTest, StackingWithinAndAcrossTabs) {
  r.SetTheme(0);
  r.AddTab("a", "Alpha");
  r.AddTab("b", "Beta");
  r.Refresh();
  // Every tab element lies above the whole background, a later tab above an earlier one.
  int below =
      std::max({ZRank(r, "Barra2", 0), ZRank(r, "BarraLeft", 0), ZRank(r, "BarraRight", 0)});
  // The list runs from the lowest piece to the highest, and each rank must exceed the one before.
  // Since below is not reset between tabs, the Tab_center of tab 1 must also lie above the
  // TabMouse of tab 0.
  for (int i = 0; i < 2; ++i) {
    for (const char* f : {"Tab_center", "Tab_left", "Tab_right", "Tab_center_over", "Tab_left_over",
                          "Tab_right_over", "Tab_caption", "TabMouse"}) {
      const int rank = ZRank(r, f, i);
      EXPECT_GT(rank, below) << f << "(" << i << ")";
      below = rank;
    }
  }
}

}  // namespace
}  // namespace zel
