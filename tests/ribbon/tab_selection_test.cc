// Selecting a tab by clicking it: the selected look and caption colours move to the clicked
// tab, CurrentTab follows, the panel is rebuilt for it and TabClick comes last, with all of
// that already true when the host hears of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ribbon/support/element_dump.h"
#include "tests/ribbon/support/interaction_fixture.h"

namespace zel {
namespace {

using test_support::Bound;
using test_support::El;
using test_support::Image;
using test_support::InteractionTest;
using test_support::Label;
using test_support::Look;
using test_support::PanelCaptions;
using test_support::RaisedEvent;
using test_support::ReadLook;
using test_support::SelectedTabs;
using test_support::Shown;
namespace s = test_support::sample;

const std::vector<std::string> kCategoryFamilies = {
    "Cat_Left_off",   "Cat_Left_on",   "Cat_Right_off", "Cat_Right_on",
    "Cat_Center_off", "Cat_Center_on", "Cat_Caption",   "CatMouse",
    "Cat_Dlg",        "Cat_Dlg_on",    "Cat_Dlg_over"};

struct TabClickCase {
  std::string name;
  std::vector<int> clicks;  // tab indexes, in order; the last one is checked
  std::string current_tab;
  std::vector<RaisedEvent> events;
  std::vector<std::string> panel;
  int buttons;  // ButMouse members above the template
};
void PrintTo(const TabClickCase& c, std::ostream* out) { *out << c.name; }

class TabClickTest : public InteractionTest, public testing::WithParamInterface<TabClickCase> {};

TEST_P(TabClickTest, SelectsTheTabRebuildsThePanelAndTellsTheHost) {
  const TabClickCase& c = GetParam();
  for (int tab : c.clicks) ClickOn("TabMouse", tab);
  const int clicked = c.clicks.back();

  EXPECT_EQ(SelectedTabs(r_), std::vector<int>{clicked});
  for (int j = 0; j <= Bound(r_, "TabMouse"); ++j) {
    EXPECT_EQ(Label(r_, "Tab_caption", j).ForeColor(),
              j == clicked ? r_.ActiveTabTextColor() : r_.TabTextColor())
        << "caption " << j;
  }
  EXPECT_NE(r_.ActiveTabTextColor(), r_.TabTextColor());
  EXPECT_EQ(r_.CurrentTab(), c.current_tab);
  EXPECT_EQ(raised_, c.events);
  EXPECT_EQ(PanelCaptions(r_), c.panel);
  EXPECT_EQ(Bound(r_, "CatMouse"), std::max<int>(0, static_cast<int>(c.panel.size()) - 1));
  EXPECT_EQ(Bound(r_, "ButMouse"), c.buttons);
  // The clicked tab was lit under the pointer; after the click nothing is.
  EXPECT_EQ(ReadLook(r_), Look{});
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, TabClickTest,
    testing::ValuesIn(std::vector<TabClickCase>{
        {"ThirdOfThreeTabs",
         {s::kView},
         "view",
         {{"TabClick", "view", "View"}},
         {"Layout", "Tables"},
         2},
        {"TheSelectedTabAgain",
         {s::kHome},
         "home",
         {{"TabClick", "home", "Home"}},
         {"Clipboard", "Font"},
         3},
        {"TabWithNoCategories", {s::kInsert}, "insert", {{"TabClick", "insert", "Insert"}}, {}, 0},
        {"BackToTheFirstTab",
         {s::kView, s::kHome},
         "home",
         {{"TabClick", "view", "View"}, {"TabClick", "home", "Home"}},
         {"Clipboard", "Font"},
         3},
        {"FromAnEmptyPanel",
         {s::kInsert, s::kView},
         "view",
         {{"TabClick", "insert", "Insert"}, {"TabClick", "view", "View"}},
         {"Layout", "Tables"},
         2},
    }),
    [](const testing::TestParamInfo<TabClickCase>& info) { return info.param.name; });

using TabSelectionTest = InteractionTest;

// The host's handler sees the new selection, CurrentTab and panel, and no hover left over.
TEST_F(TabSelectionTest, EverythingIsInPlaceWhenTabClickArrives) {
  std::vector<int> selected;
  std::string current;
  std::vector<std::string> panel;
  Look look;
  r_.TabClick = [&](const std::string&, const std::string&) {
    selected = SelectedTabs(r_);
    current = r_.CurrentTab();
    panel = PanelCaptions(r_);
    look = ReadLook(r_);
  };
  ClickOn("TabMouse", s::kView);
  EXPECT_EQ(selected, std::vector<int>{s::kView});
  EXPECT_EQ(current, "view");
  EXPECT_EQ(panel, (std::vector<std::string>{"Layout", "Tables"}));
  EXPECT_EQ(look, Look{});
}

// A click on the selected tab rebuilds the panel (new elements) into the same panel.
TEST_F(TabSelectionTest, SelectedTabAgainRebuildsTheSamePanel) {
  MoveOnto("TabMouse", s::kHome);
  const std::string before = test_support::DumpElements(ControlOf(r_).GetSurface());
  const uint64_t block_id = El(r_, "CatMouse", s::kFont).Id();
  const uint64_t button_id = El(r_, "ButMouse", s::kBold).Id();

  ClickOn("TabMouse", s::kHome);

  EXPECT_EQ(test_support::DumpElements(ControlOf(r_).GetSurface()), before);
  EXPECT_NE(El(r_, "CatMouse", s::kFont).Id(), block_id);
  EXPECT_NE(El(r_, "ButMouse", s::kBold).Id(), button_id);
  EXPECT_EQ(raised_, (std::vector<RaisedEvent>{{"TabClick", "home", "Home"}}));
}

TEST_F(TabSelectionTest, EmptyPanelHidesEveryTemplateAndLightsNothing) {
  const test_support::Pixel old_block = test_support::TopmostPixel(r_, "CatMouse", s::kClipboard);
  const test_support::Pixel old_button = test_support::TopmostPixel(r_, "ButMouse", s::kPaste);
  ClickOn("TabMouse", s::kInsert);
  for (const std::string& f : kCategoryFamilies) {
    EXPECT_EQ(Bound(r_, f), 0) << f;
    EXPECT_FALSE(Shown(r_, f, 0)) << f;
  }
  for (const test_support::Pixel& p : {old_block, old_button}) {
    window_.MoveTo(p.x, p.y);
    EXPECT_EQ(ControlOf(r_).GetSurface().HitTestPixel(p.x, p.y), &El(r_, "Barra2", 0));
    EXPECT_EQ(ReadLook(r_), Look{});
  }
}

// The hover pieces lie above the selected ones; a click on a lit tab must take them away.
TEST_F(TabSelectionTest, ClickOnALitTabShowsTheSelectedLookAtOnce) {
  MoveOnto("TabMouse", s::kInsert);
  ASSERT_EQ(ReadLook(r_), (Look{.tabs = {s::kInsert}}));
  ClickOn("TabMouse", s::kInsert);
  EXPECT_EQ(ReadLook(r_), Look{});
  EXPECT_EQ(SelectedTabs(r_), std::vector<int>{s::kInsert});
  // Back over the now selected tab: still no hover look.
  MoveOnto("TabMouse", s::kInsert);
  EXPECT_EQ(ReadLook(r_), Look{});
}

// A theme change without Refresh: the click colours the captions with the new theme's colours,
// while the tabs loaded by the last build keep their pictures. Tab 0 is the template itself,
// which the theme dresses anew.
TEST_F(TabSelectionTest, ThemeChangeWithoutRefreshRecoloursCaptionsOnly) {
  const std::vector<std::string> pieces = {"Tab_left", "Tab_center", "Tab_right"};
  std::vector<ui::PicturePtr> built;
  for (int j = 0; j <= Bound(r_, "TabMouse"); ++j) {
    for (const std::string& f : pieces) built.push_back(Image(r_, f, j).Picture());
  }
  const ui::Color old_text = r_.TabTextColor(), old_active = r_.ActiveTabTextColor();

  r_.SetTheme(2);
  ASSERT_NE(r_.TabTextColor(), old_text);
  ASSERT_NE(r_.ActiveTabTextColor(), old_active);
  ClickOn("TabMouse", s::kInsert);

  for (int j = 0; j <= Bound(r_, "TabMouse"); ++j) {
    SCOPED_TRACE("tab " + std::to_string(j));
    EXPECT_EQ(Label(r_, "Tab_caption", j).ForeColor(),
              j == s::kInsert ? r_.ActiveTabTextColor() : r_.TabTextColor());
    for (size_t p = 0; p < pieces.size(); ++p) {
      const ui::PicturePtr& was = built[j * pieces.size() + p];
      if (j == 0) {
        EXPECT_NE(Image(r_, pieces[p], j).Picture(), was) << pieces[p];
      } else {
        EXPECT_EQ(Image(r_, pieces[p], j).Picture(), was) << pieces[p];
      }
    }
  }
}

}  // namespace
}  // namespace zel
