// The category panel: contiguous blocks of the selected tab from 120 twips, each widened to
// its button row, the dialog launcher in the right cap, and every button element in front.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/ribbon/support/element_dump.h"
#include "tests/ribbon/support/layout_pointer.h"
#include "tests/ribbon/support/ribbon_fixture.h"
#include "ui/text/text.h"

namespace zel {
namespace {

using test_support::Bound;
using test_support::El;
using test_support::Label;
using test_support::Shown;
using test_support::ZRank;

// Index 0 is the first block here, not a template as with the buttons, so n blocks end at index n
// - 1. With no block to show, element 0 stays loaded but hidden.
const std::vector<std::string> kCatFamilies = {"Cat_Left_off", "Cat_Left_on",    "Cat_Right_off",
                                               "Cat_Right_on", "Cat_Center_off", "Cat_Center_on",
                                               "Cat_Caption",  "CatMouse",       "Cat_Dlg",
                                               "Cat_Dlg_on",   "Cat_Dlg_over"};

// In these families element 0 is the template and never a placed button, so n buttons end at index
// n.
const std::vector<std::string> kButtonFamilies = {
    "Button_left",       "Button_center",  "Button_right", "Button_left_over", "Button_center_over",
    "Button_right_over", "Button_Caption", "Button_Icon",  "Glip_on",          "Glip_off",
    "ButMouse"};

// The bound is included: 2 gives {0, 1, 2}, and -1 would give an empty list.
std::vector<int> Indexes(int bound) {
  std::vector<int> v;
  for (int i = 0; i <= bound; ++i) v.push_back(i);
  return v;
}

void ExpectFamilies(const ZelRibbon& r, const std::vector<std::string>& families, int bound) {
  for (const std::string& f : families) {
    // Comparing the whole list, not just its highest entry, also catches a hole in the numbering.
    EXPECT_EQ(ControlOf(r).GetSurface().Family(f)->LoadedIndexes(), Indexes(bound)) << f;
  }
}

// The width the block's buttons take: from its first hit area to its last one's right edge,
// or -30 without buttons. Buttons know their block from Button_center's tag.
float RowWidth(const ZelRibbon& r, int block) {
  // first is taken once, from the block's first button, while right is overwritten by each later
  // one. That gives the row's extent because buttons are placed from left to right in index order.
  float first = 0, right = 0;
  bool any = false;
  for (int i = 1; i <= Bound(r, "ButMouse"); ++i) {
    if (El(r, "Button_center", i).Tag() != std::to_string(block)) continue;
    const ui::Element& hit = El(r, "ButMouse", i);
    if (!any) first = hit.Left();
    right = hit.Left() + hit.Width();
    any = true;
  }
  // Rounded to a whole twip before it is compared with the caption's width. One button with a 24
  // pixel icon and a narrower caption gives 45 + 360 + 45 = 450.
  return any ? std::nearbyint(right - first) : -30;
}

// Block k from its left edge L; returns where the next block starts.
float ExpectBlockAt(const ZelRibbon& r, int k, float L, const std::string& id,
                    const std::string& caption, bool flag) {
  SCOPED_TRACE("block " + std::to_string(k));
  // Sizes are read from the loaded elements and positions are computed from them, so most checks
  // follow the skin. The literal numbers below tie the rest to the built-in one.
  const float lw = El(r, "Cat_Left_off", k).Width();
  const float rw = El(r, "Cat_Right_off", k).Width();
  const float rh = El(r, "Cat_Right_off", k).Height();
  const float cw = El(r, "Cat_Caption", k).Width();
  const float dw = El(r, "Cat_Dlg", k).Width();
  const float dh = El(r, "Cat_Dlg", k).Height();
  const float w = RowWidth(r, k);
  // Cat_Dlg is placed for every block, shown or not, but its width counts only in a block that has
  // the launcher.
  const float base = cw + (flag ? dw : 0);
  // Strictly less, so a row exactly as wide as caption and launcher leaves the block unchanged.
  // Taking equality as widened would move the caption right by half the launcher's width, 112.5
  // twips.
  const bool widened = base < w;
  const float c = widened ? w : base;

  EXPECT_EQ(Label(r, "Cat_Caption", k).Caption(), caption);
  EXPECT_EQ(El(r, "Cat_Caption", k).Tag(), id);
  for (const char* f : {"Cat_Left_off", "Cat_Left_on"}) EXPECT_EQ(El(r, f, k).Left(), L) << f;
  for (const char* f : {"Cat_Center_off", "Cat_Center_on"}) {
    // The button row starts at this same left edge: 120 + 60 = 180 in the first block.
    EXPECT_EQ(El(r, f, k).Left(), L + lw) << f;
    EXPECT_EQ(El(r, f, k).Width(), c) << f;
  }
  for (const char* f : {"Cat_Right_off", "Cat_Right_on"}) {
    EXPECT_EQ(El(r, f, k).Left(), L + lw + c) << f;
  }
  for (const char* f : {"Cat_Left_off", "Cat_Left_on", "Cat_Center_off", "Cat_Center_on",
                        "Cat_Right_off", "Cat_Right_on", "CatMouse"}) {
    EXPECT_EQ(El(r, f, k).Top(), 360) << f;
  }
  EXPECT_EQ(El(r, "Cat_Caption", k).Top(), 1400);
  // A widened block centres its caption over all of c, including the part under the launcher. With
  // c = 1200 and a caption of 450 the offset is 375; otherwise the caption is flush left.
  EXPECT_EQ(El(r, "Cat_Caption", k).Left(), widened ? L + lw + (c - cw) / 2 : L + lw);
  EXPECT_EQ(El(r, "CatMouse", k).Left(), L);
  // The hit area takes in both caps, so the hit areas of neighbouring blocks touch just as the
  // blocks do.
  EXPECT_EQ(El(r, "CatMouse", k).Width(), lw + c + rw);
  EXPECT_EQ(El(r, "CatMouse", k).Height(), 1350);
  for (const char* f : {"Cat_Dlg", "Cat_Dlg_on", "Cat_Dlg_over"}) {
    // All three launcher pictures use Cat_Dlg's width and height, so they have to lie on the same
    // spot, and changing the picture does not move the launcher.
    EXPECT_EQ(El(r, f, k).Left(), L + lw + c - dw + 15) << f;
    EXPECT_EQ(El(r, f, k).Top(), 360 + rh - dh - 60) << f;
    // With the built-in skins: 225 wide, reaching 15 into the right cap, at 1425.
    EXPECT_EQ(El(r, f, k).Left(), El(r, "Cat_Right_off", k).Left() - 225 + 15) << f;
    EXPECT_EQ(El(r, f, k).Top(), 1425) << f;
  }
  for (const char* f :
       {"Cat_Caption", "Cat_Center_off", "Cat_Left_off", "Cat_Right_off", "CatMouse"}) {
    EXPECT_TRUE(Shown(r, f, k)) << f;
  }
  for (const char* f :
       {"Cat_Center_on", "Cat_Left_on", "Cat_Right_on", "Cat_Dlg_on", "Cat_Dlg_over"}) {
    EXPECT_FALSE(Shown(r, f, k)) << f;
  }
  // The launcher is the one part whose visibility depends on the category's flag; its two other
  // pictures stay hidden even when the flag is set.
  EXPECT_EQ(Shown(r, "Cat_Dlg", k), flag);
  // Callers pass this on as the next block's L, which is how they check that blocks follow each
  // other without a gap.
  return L + lw + c + rw;
}

class CategoryPanelTest : public testing::Test {
 protected:
  void SetUp() override { r.SetTheme(0); }

  test_support::RibbonForm form;
  ZelRibbon& r = form.ribbon;
};

// ---- Blocks and their widths ------------------------------------------------------------

enum class Row {
  kNone,          // no buttons
  kNarrow,        // one small button, narrower than the caption
  kMatchCaption,  // one button exactly as wide as caption (and launcher)
  kWide,          // three buttons, wider than caption and launcher
};

struct BlockSpec {
  std::string caption;
  bool dlg;
  Row row;
};

struct PanelCase {
  const char* name;
  std::vector<BlockSpec> blocks;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class PanelLayoutTest : public CategoryPanelTest, public testing::WithParamInterface<PanelCase> {
 protected:
  // An icon that makes the one button's row exactly the caption-based width.
  int MatchingIconPixels(const BlockSpec& b) {
    // Caption element 0 is loaded before the first Refresh, so its font can be used before the
    // block itself has been built.
    const ui::Font& font = Label(r, "Cat_Caption", 0).GetFont();
    const float cw = ControlOf(r).GetSurface().Measurer().Measure(font, b.caption).width;
    const float base = cw + (b.dlg ? 225 : 0);
    // A base of 1200 gives 74 pixels: 1110 twips of icon plus 90 of caps make 1200 again. The cast
    // drops fractions, so the base has to be a multiple of 15.
    return static_cast<int>((base - 90) / 15);  // two 45-twip caps around the icon
  }

  ui::ImageList icons;
};

TEST_P(PanelLayoutTest, BlocksTouchAndFitTheirButtons) {
  const auto& blocks = GetParam().blocks;
  // Buttons refer to pictures by numbers starting at 1, so this one is 1 and the next is 2.
  icons.Add(test_support::SolidPicture(24, 24));
  icons.Add(test_support::SolidPicture(48, 32));
  r.SetImageList(&icons);
  r.AddTab("t", "Tab");
  for (size_t k = 0; k < blocks.size(); ++k) {
    const BlockSpec& b = blocks[k];
    const std::string id = "cat" + std::to_string(k);
    r.AddCat(id, "t", b.caption, b.dlg);
    if (b.row == Row::kNarrow) r.AddButton(id + "a", id, "Go", 1);
    if (b.row == Row::kWide) {
      // The caption also serves as the button's ID, so two wide blocks contain the same IDs. The
      // owner passed as the second argument is what assigns a button to its block.
      for (const char* c : {"First button", "Second", "Third button"}) r.AddButton(c, id, c, 2);
    }
    if (b.row == Row::kMatchCaption) {
      // The list was handed over by address before this picture is added. Since numbering starts
      // at 1, Count() after the Add is the number of the new picture.
      icons.Add(test_support::SolidPicture(MatchingIconPixels(b), 32));
      r.AddButton(id + "m", id, "", static_cast<int16_t>(icons.Count()));
    }
  }
  r.Refresh();

  ExpectFamilies(r, kCatFamilies, static_cast<int>(blocks.size()) - 1);
  float L = 120;
  for (size_t k = 0; k < blocks.size(); ++k) {
    const BlockSpec& b = blocks[k];
    const float next = ExpectBlockAt(r, k, L, "cat" + std::to_string(k), b.caption, b.dlg);
    const float cw = El(r, "Cat_Caption", k).Width() + (b.dlg ? 225 : 0);
    const float centre = El(r, "Cat_Center_off", k).Width();
    switch (b.row) {
      case Row::kNone:
      case Row::kNarrow:
        EXPECT_EQ(centre, cw);
        break;
      case Row::kMatchCaption:  // kept, caption not moved
        // Makes sure the computed icon gave the exact width. Without this check a row slightly too
        // narrow would pass as the equal case.
        EXPECT_EQ(RowWidth(r, k), cw);
        EXPECT_EQ(centre, cw);
        break;
      case Row::kWide:
        EXPECT_GT(centre, cw);
        break;
    }
    L = next;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PanelLayoutTest,
    testing::Values(
        PanelCase{"NoButtons", {{"Clipboard", false, Row::kNone}}},
        PanelCase{"NoButtonsWithLauncher", {{"Clipboard", true, Row::kNone}}},
        PanelCase{"RowNarrowerThanCentre", {{"A rather long group caption", false, Row::kNarrow}}},
        PanelCase{"RowEqualToCentre", {{"Font Settings", false, Row::kMatchCaption}}},
        PanelCase{"RowEqualToCentreAndLauncher", {{"Font Settings", true, Row::kMatchCaption}}},
        PanelCase{"RowWiderThanCentre", {{"Paragraph", false, Row::kWide}}},
        // Centred over the whole centre, launcher included.
        PanelCase{"RowWiderThanCaptionAndLauncher", {{"Para", true, Row::kWide}}},
        PanelCase{"SeveralBlocks",
                  {{"Clipboard", true, Row::kWide},
                   {"", false, Row::kNone},
                   {"Font", true, Row::kNarrow},
                   {"Styles and more", false, Row::kWide}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Which categories are shown ---------------------------------------------------------

TEST_F(CategoryPanelTest, OnlyTheSelectedTabsCategoriesInTableOrder) {
  r.AddTab("T1", "One");
  r.AddTab("T2", "Two");
  r.AddCat("a", "T1", "Alpha", false);
  r.AddCat("b", "T2", "Beta", true);
  r.AddCat("c", "T1", "Gamma", true);
  // From here to z the owners miss T1 by an unknown name, a trailing blank, letter case or being
  // empty. None may take up a block, so Epsilon has to follow Gamma as block 2.
  r.AddCat("d", "nowhere", "Delta", false);
  r.AddCat("x", "T1 ", "Trailing blank", false);
  r.AddCat("y", "t1", "Lower case", false);
  r.AddCat("z", "", "No tab", false);
  r.AddCat("e", "T1", "Epsilon", false);
  r.Refresh();
  ExpectFamilies(r, kCatFamilies, 2);
  float L = ExpectBlockAt(r, 0, 120, "a", "Alpha", false);
  L = ExpectBlockAt(r, 1, L, "c", "Gamma", true);
  ExpectBlockAt(r, 2, L, "e", "Epsilon", false);
}

TEST_F(CategoryPanelTest, EmptyCurrentTabShowsNoBlock) {
  // Categories with an empty owner never match an empty CurrentTab.
  r.AddCat("a", "", "Alpha", true);
  r.AddButton("b", "a", "Button", 1);
  r.Refresh();
  // No tab was added, so CurrentTab equals the category's empty owner. A plain comparison of the
  // two would have shown the block.
  ASSERT_EQ(r.CurrentTab(), "");
  ExpectFamilies(r, kCatFamilies, 0);
  ExpectFamilies(r, kButtonFamilies, 0);
  // Element 0 of each family cannot tell an empty panel from one with a single block by its index,
  // so visibility has to.
  for (const std::string& f : kCatFamilies) EXPECT_FALSE(Shown(r, f, 0)) << f;
  for (const char* f : {"Button_left", "Button_center", "Button_right", "Button_Caption",
                        "Button_Icon", "ButMouse"}) {
    EXPECT_FALSE(Shown(r, f, 0)) << f;
  }
}

// ---- Switching tabs ---------------------------------------------------------------------

class TabSwitchTest : public CategoryPanelTest {
 protected:
  void SetUp() override {
    // Selects the theme; without this call the override would skip it.
    CategoryPanelTest::SetUp();
    r.AddTab("many", "Many");
    r.AddTab("one", "One");
    r.AddTab("none", "None");
    for (int c = 0; c < 4; ++c) {
      const std::string id = "m" + std::to_string(c);
      r.AddCat(id, "many", "Group " + std::to_string(c), c % 2 == 0);
      // Four blocks of three buttons take the indexes 1 to 12. Blocks 0 and 2 have a launcher, and
      // the middle button of each block has the drop-down mark.
      for (int b = 0; b < 3; ++b) r.AddButton(id + std::to_string(b), id, "Button", 1, b == 1);
    }
    r.AddCat("o", "one", "Only", true);
    r.AddButton("o1", "o", "Lonely", 2, true);
    r.Refresh();
  }
};

TEST_F(TabSwitchTest, ManyCategoriesToOneUnloadsDownToIndexZero) {
  ExpectFamilies(r, kCatFamilies, 3);
  ExpectFamilies(r, kButtonFamilies, 12);
  // No Refresh follows: the click itself has to rebuild the panel and unload blocks 1 to 3 and
  // buttons 2 to 12.
  test_support::ClickNow(r, "TabMouse", 1);
  ASSERT_EQ(r.CurrentTab(), "one");
  ExpectFamilies(r, kCatFamilies, 0);
  ExpectFamilies(r, kButtonFamilies, 1);
  ExpectBlockAt(r, 0, 120, "o", "Only", true);
  EXPECT_EQ(El(r, "ButMouse", 1).Tag(), "o1");
  EXPECT_EQ(El(r, "ButMouse", 1).Left(), 180);
}

TEST_F(TabSwitchTest, TabWithoutCategoriesEmptiesThePanel) {
  test_support::ClickNow(r, "TabMouse", 2);
  ASSERT_EQ(r.CurrentTab(), "none");
  ExpectFamilies(r, kCatFamilies, 0);
  ExpectFamilies(r, kButtonFamilies, 0);
  for (const std::string& f : kCatFamilies) EXPECT_FALSE(Shown(r, f, 0)) << f;
}

TEST_F(TabSwitchTest, SwitchingBackGivesTheSamePanel) {
  const std::string first = test_support::DumpElements(ControlOf(r).GetSurface());
  test_support::ClickNow(r, "TabMouse", 1);
  test_support::ClickNow(r, "TabMouse", 0);
  // The clicks leave the pointer over a tab. It is sent away before the second dump, since the
  // first was taken without any pointer input and a highlight would show up as a difference.
  ControlOf(r).GetSurface().Dispatch({ui::InputType::kLeave});
  r.Refresh();
  EXPECT_EQ(test_support::DumpElements(ControlOf(r).GetSurface()), first);
}

// A click on another tab queued before a Refresh is dispatched inside the build (its one
// event pass), and rebuilds the panel in a nested call while the outer build is under way.
TEST_F(TabSwitchTest, NestedRebuildLeavesThePanelOfTheLastSelectedTab) {
  std::vector<std::pair<std::string, std::string>> clicks;
  r.TabClick = [&](const std::string& id, const std::string& caption) {
    clicks.emplace_back(id, caption);
  };
  // A second ribbon reaches the same state the ordinary way.
  test_support::RibbonForm reference_form;
  ZelRibbon& reference = reference_form.ribbon;
  reference.SetTheme(0);
  for (int i = 0; i < r.Tables().TabCount; ++i) {
    // Reading the tables of r keeps the two ribbons alike when SetUp gets other tabs, categories
    // or captions.
    reference.AddTab(r.Tables().TabID[i], r.Tables().TabCaption[i]);
  }
  for (int i = 0; i < r.Tables().CatCount; ++i) {
    reference.AddCat(r.Tables().CatID[i], r.Tables().CatTab[i], r.Tables().CatCaption[i],
                     r.Tables().CatDlgButton[i]);
  }
  reference.TabClick = [](const std::string&, const std::string&) {};
  for (int i = 0; i < r.Tables().ButCount; ++i) {
    // The picture number is not copied but repeated from SetUp: 1 for the first 12 buttons and 2
    // for the one on the second tab. It has to change together with SetUp.
    reference.AddButton(r.Tables().ButID[i], r.Tables().ButSubCat[i], r.Tables().ButCaption[i],
                        i < 12 ? 1 : 2, r.Tables().ButMore[i]);
  }
  reference.Refresh();
  test_support::ClickNow(reference, "TabMouse", 1);

  // The pointer first lights a button of the panel being replaced, then clicks tab 1.
  ControlOf(r).GetSurface().PostInput(
      test_support::EventAtCentre(r, "ButMouse", 11, ui::InputType::kMove));
  // Only queued: both events wait for the event pass of the Refresh below. Button 11 is in block 3
  // and is gone once the click has rebuilt the panel with a single button, so a highlight kept for
  // it would refer to an unloaded element.
  test_support::QueueClick(r, "TabMouse", 1);
  r.Refresh();

  // An empty queue shows that Refresh handled both events, and the list below shows that the
  // nested build reported the click just once.
  EXPECT_EQ(ControlOf(r).GetSurface().PendingInput(), 0u);
  EXPECT_EQ(clicks, (std::vector<std::pair<std::string, std::string>>{{"one", "One"}}));
  EXPECT_EQ(r.CurrentTab(), "one");
  ExpectFamilies(r, kCatFamilies, 0);
  ExpectFamilies(r, kButtonFamilies, 1);
  ExpectBlockAt(r, 0, 120, "o", "Only", true);
  EXPECT_TRUE(Shown(r, "Tab_center", 1));
  EXPECT_FALSE(Shown(r, "Tab_center", 0));
  using test_support::PictureNaming;
  // Two separate ribbons are compared here, so pictures are named with kSize, unlike in the test
  // that compares one ribbon with itself. Equal dumps show that the outer build left nothing of
  // the old tab behind after the nested one.
  EXPECT_EQ(test_support::DumpElements(ControlOf(r).GetSurface(), PictureNaming::kSize),
            test_support::DumpElements(ControlOf(reference).GetSurface(), PictureNaming::kSize));
}

// ---- Stacking ---------------------------------------------------------------------------

TEST_F(TabSwitchTest, EveryButtonElementLiesAboveEveryCategoryElement) {
  int highest_category = -1;
  for (const std::string& f : kCatFamilies) {
    for (int i : ControlOf(r).GetSurface().Family(f)->LoadedIndexes()) {
      highest_category = std::max(highest_category, ZRank(r, f, i));
    }
  }
  // Each button in order, each family in the final pass's order, the hit area last.
  const std::vector<std::string> order = {
      "Button_left",      "Button_right",      "Button_center",
      "Button_left_over", "Button_right_over", "Button_center_over",
      "Button_Icon",      "Button_Caption",    "Glip_off",
      "Glip_on",          "ButMouse"};
  int below = highest_category;
  // below is not reset between buttons, so the ranks have to rise through the whole loop: each
  // element of button 2 lies above each one of button 1. The template at index 0 is included and
  // comes lowest.
  for (int i = 0; i <= Bound(r, "ButMouse"); ++i) {
    for (const std::string& f : order) {
      const int rank = ZRank(r, f, i);
      EXPECT_GT(rank, below) << f << "(" << i << ")";
      below = rank;
    }
    for (const char* f : {"Button_left", "Button_right", "Button_center", "Button_left_over",
                          "Button_right_over", "Button_center_over"}) {
      EXPECT_FALSE(Shown(r, f, i)) << f << "(" << i << ")";
    }
  }
}

TEST_F(TabSwitchTest, BlockPiecesStackWithTheLauncherOnTop) {
  // The hit area of the last tab and Barra2 set the floor: the first piece of block 0 already has
  // to lie above both.
  int below = std::max(ZRank(r, "TabMouse", 2), ZRank(r, "Barra2", 0));
  for (int k = 0; k <= Bound(r, "CatMouse"); ++k) {
    // CatMouse covers the whole block, so the three launcher pictures have to come after it to lie
    // in front. The next block then starts above this block's launcher, as below carries on.
    for (const char* f :
         {"Cat_Center_off", "Cat_Left_off", "Cat_Right_off", "Cat_Center_on", "Cat_Left_on",
          "Cat_Right_on", "Cat_Caption", "CatMouse", "Cat_Dlg", "Cat_Dlg_on", "Cat_Dlg_over"}) {
      const int rank = ZRank(r, f, k);
      EXPECT_GT(rank, below) << f << "(" << k << ")";
      below = rank;
    }
  }
}

}  // namespace
}  // namespace zel
