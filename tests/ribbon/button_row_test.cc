// Button rows: each button's frame, icon, caption and drop-down mark placed under its
// category's caps, the row's buttons 30 twips apart, and the row width that widens the block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/ribbon/support/ribbon_fixture.h"
#include "tests/ribbon/support/table_measurer.h"
#include "ui/text/text.h"

namespace zel {
namespace {

using test_support::Bound;
using test_support::El;
using test_support::Label;
using test_support::Shown;

constexpr float kButtonTop = 420;  // 60 below the caps' top of 360

// Each family gains one element for every placed button, so the row tests expect the same highest
// index in all of them, for example 3 for three buttons. Index 0 is the template, which is why
// placed buttons are numbered from 1.
const std::vector<std::string> kButtonFamilies = {
    "Button_left",       "Button_center",  "Button_right", "Button_left_over", "Button_center_over",
    "Button_right_over", "Button_Caption", "Button_Icon",  "Glip_on",          "Glip_off",
    "ButMouse"};

// The plain and the hover frame pieces. All six share one top, and a Refresh without pointer input
// has to leave all six hidden.
const std::vector<std::string> kFrameFamilies = {"Button_left",        "Button_center",
                                                 "Button_right",       "Button_left_over",
                                                 "Button_center_over", "Button_right_over"};

// ---- The worked example, with captions of exact widths -----------------------------------

struct ButtonValues {
  // ExampleCase fills these by position, so the field order has to match the braces in the
  // instantiation below. The end caps are 45 wide: for the first button 180 + 45 = 225 is
  // centre_left, and right_left 735 + 45 = 780 is the same edge as hit_left 180 + hit_width 600.
  float hit_left, centre_left, icon_top, caption_top, glyph_top, caption_left, icon_left,
      glyph_left, right_left, hit_width;
};

struct ExampleCase {
  const char* name;
  bool button_center;
  ButtonValues a, b;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class WorkedExampleTest : public testing::TestWithParam<ExampleCase> {
 protected:
  void SetUp() override {
    // Fixed widths keep the expected numbers independent of the fonts. A is wider than its 480
    // icon and B is narrower, so the first button's middle takes its width from the caption and
    // the second one's from the icon.
    measurer.Set("A", 510);
    measurer.Set("B", 300);
    measurer.Set("Group", 450);
    // Installed before any tab, category or button is added, so that whatever is measured from
    // here on uses the table.
    ControlOf(r).GetSurface().SetMeasurer(&measurer);
    r.SetTheme(0);
    r.SetButtonCenter(ui::Variant(GetParam().button_center));
    r.AddTab("t", "Tab");
    r.AddCat("g", "t", "Group", false);
    r.AddButton("a", "g", "A", 1);        // 32 x 32 pixels: 480 x 480 twips
    r.AddButton("b", "g", "B", 1, true);  // with the drop-down mark
    r.Refresh();
  }

  // Declared ahead of form because members are destroyed in reverse order: the surface is given
  // this object's address, so the table has to outlive the form. The expected tops work out with
  // 180 as the height of a caption line.
  test_support::TableMeasurer measurer{180};
  test_support::RibbonForm form;
  ZelRibbon& r = form.ribbon;
};

void ExpectValues(const ZelRibbon& r, int k, const ButtonValues& v) {
  SCOPED_TRACE("button " + std::to_string(k));
  EXPECT_EQ(El(r, "ButMouse", k).Left(), v.hit_left);
  EXPECT_EQ(El(r, "ButMouse", k).Top(), kButtonTop);
  EXPECT_EQ(El(r, "ButMouse", k).Width(), v.hit_width);
  EXPECT_EQ(El(r, "ButMouse", k).Height(), 990);
  for (const std::string& f : kFrameFamilies) EXPECT_EQ(El(r, f, k).Top(), kButtonTop) << f;
  EXPECT_EQ(El(r, "Button_left", k).Left(), v.hit_left);
  EXPECT_EQ(El(r, "Button_left_over", k).Left(), v.hit_left);
  EXPECT_EQ(El(r, "Button_center", k).Left(), v.centre_left);
  EXPECT_EQ(El(r, "Button_center_over", k).Left(), v.centre_left);
  // The middle has to end exactly where the right cap starts, so its width is the difference of
  // two lefts: 735 - 225 = 510 for A and 1335 - 855 = 480 for B.
  EXPECT_EQ(El(r, "Button_center", k).Width(), v.right_left - v.centre_left);
  EXPECT_EQ(El(r, "Button_center_over", k).Width(), v.right_left - v.centre_left);
  EXPECT_EQ(El(r, "Button_right", k).Left(), v.right_left);
  EXPECT_EQ(El(r, "Button_right_over", k).Left(), v.right_left);
  EXPECT_EQ(El(r, "Button_Icon", k).Top(), v.icon_top);
  EXPECT_EQ(El(r, "Button_Icon", k).Left(), v.icon_left);
  EXPECT_EQ(El(r, "Button_Caption", k).Top(), v.caption_top);
  EXPECT_EQ(El(r, "Button_Caption", k).Left(), v.caption_left);
  EXPECT_EQ(El(r, "Glip_off", k).Top(), v.glyph_top);
  // The mark is centred under the caption. For A the caption's middle is 225 + 510 / 2 = 480, and
  // a mark 75 wide therefore starts at 442.5.
  EXPECT_EQ(El(r, "Glip_off", k).Left(), v.glyph_left);
  EXPECT_EQ(El(r, "Glip_on", k).Top(), v.glyph_top);
  EXPECT_EQ(El(r, "Glip_on", k).Left(), v.glyph_left);
}

TEST_P(WorkedExampleTest, PlacesBothButtons) {
  // Bound gives the highest loaded index, so 2 means elements 1 and 2 besides the template at 0.
  EXPECT_EQ(Bound(r, "ButMouse"), 2);
  ExpectValues(r, 1, GetParam().a);
  ExpectValues(r, 2, GetParam().b);
}

TEST_P(WorkedExampleTest, RowWidthWidensTheBlock) {
  // 1200 from 180 to B's right edge at 1380; the caption is centred over it.
  EXPECT_EQ(El(r, "Cat_Center_off", 0).Width(), 1200);
  // This works out at 555: the centre starts at 180, and the 750 that the row has over the caption
  // is split evenly.
  EXPECT_EQ(El(r, "Cat_Caption", 0).Left(), 180 + (1200 - 450) / 2);
  EXPECT_EQ(El(r, "Cat_Right_off", 0).Left(), 1380);
}

TEST_P(WorkedExampleTest, TagsTextsAndVisibility) {
  EXPECT_EQ(El(r, "ButMouse", 1).Tag(), "a");
  EXPECT_EQ(El(r, "ButMouse", 2).Tag(), "b");
  // Button_center's tag holds the index of the category block, and both buttons are in block 0.
  // The button's own ID is in the tag of its hit area.
  EXPECT_EQ(El(r, "Button_center", 1).Tag(), "0");
  EXPECT_EQ(El(r, "Button_center", 2).Tag(), "0");
  EXPECT_EQ(Label(r, "ButMouse", 1).ToolTipText(), "A");
  EXPECT_EQ(Label(r, "Button_Caption", 2).Caption(), "B");
  for (int k = 1; k <= 2; ++k) {
    EXPECT_TRUE(Shown(r, "Button_Icon", k));
    EXPECT_TRUE(Shown(r, "Button_Caption", k));
    EXPECT_TRUE(Shown(r, "ButMouse", k));
    // No pointer event has been sent, so Glip_on and both frames stay hidden. Glip_off alone tells
    // the two buttons apart.
    EXPECT_FALSE(Shown(r, "Glip_on", k));
    for (const std::string& f : kFrameFamilies) EXPECT_FALSE(Shown(r, f, k)) << f << k;
  }
  EXPECT_FALSE(Shown(r, "Glip_off", 1));
  EXPECT_TRUE(Shown(r, "Glip_off", 2));
}

// Centred, button A: icon 480 and caption 180 leave 330 of the 990 high frame, so the icon starts
// at 420 + 165 = 585 and the caption at 1065. Button B also reserves half a caption line for its
// mark, (330 - 90) / 2 = 120, which gives 540 and 1020. B's left edge is 180 + 600 + 30 = 810.
// FixedTop changes the three tops only, starting from 420 + 90 = 510.
INSTANTIATE_TEST_SUITE_P(
    ButtonCenter, WorkedExampleTest,
    testing::Values(ExampleCase{"Centred",
                                true,
                                {180, 225, 585, 1065, 1305, 225, 240, 442.5f, 735, 600},
                                {810, 855, 540, 1020, 1260, 945, 855, 1057.5f, 1335, 570}},
                    ExampleCase{"FixedTop",
                                false,
                                {180, 225, 510, 990, 1230, 225, 240, 442.5f, 735, 600},
                                {810, 855, 510, 990, 1230, 945, 855, 1057.5f, 1335, 570}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- One button, measured with the real fonts ------------------------------------------

enum class Icon { kSized, kMatchCaption, kNone };

struct SingleCase {
  const char* name;
  std::string caption;
  // kMatchCaption ignores icon_w and icon_h and derives the picture from the measured caption.
  // kNone asks for picture 7 of a list that holds one.
  Icon icon;
  int icon_w, icon_h;  // pixels, for kSized
  bool more;
  bool centre;
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

class SingleButtonTest : public testing::TestWithParam<SingleCase> {
 protected:
  test_support::RibbonForm form;
  ZelRibbon& r = form.ribbon;
  ui::ImageList icons;
};

// Edges of an element, for the relations below.
float Right(const ui::Element& e) { return e.Left() + e.Width(); }
float Bottom(const ui::Element& e) { return e.Top() + e.Height(); }
// Halving can leave a fraction, so middles are compared with EXPECT_FLOAT_EQ, while shared edges
// are compared exactly.
float MiddleX(const ui::Element& e) { return e.Left() + e.Width() / 2; }
float MiddleY(const ui::Element& e) { return e.Top() + e.Height() / 2; }

// The frame's three pieces touch, lie on the hit area's row and span exactly its width; the
// hover frame lies on the plain one.
void ExpectFrame(const ZelRibbon& r, int k, float left) {
  const ui::Element& hit = El(r, "ButMouse", k);
  const ui::Element& cap = El(r, "Button_left", k);
  const ui::Element& middle = El(r, "Button_center", k);
  const ui::Element& end = El(r, "Button_right", k);
  EXPECT_EQ(hit.Left(), left);
  EXPECT_EQ(hit.Top(), kButtonTop);
  EXPECT_EQ(hit.Height(), 990);
  for (const std::string& f : kFrameFamilies) EXPECT_EQ(El(r, f, k).Top(), kButtonTop) << f;
  EXPECT_EQ(cap.Left(), hit.Left());
  // Exact equality on purpose: the slightest gap or overlap between two pieces fails here.
  EXPECT_EQ(middle.Left(), Right(cap));
  EXPECT_EQ(end.Left(), Right(middle));
  EXPECT_EQ(Right(end), Right(hit));
  for (const char* piece : {"left", "center", "right"}) {
    SCOPED_TRACE(piece);
    const ui::Element& plain = El(r, std::string("Button_") + piece, k);
    const ui::Element& over = El(r, std::string("Button_") + piece + "_over", k);
    EXPECT_EQ(over.Left(), plain.Left());
    EXPECT_EQ(over.Width(), plain.Width());
  }
}

// The wider of icon and caption fills the frame's middle and the other is centred on it; the
// caption sits right under the icon and the drop-down mark in the middle of the line below it.
void ExpectContent(const ZelRibbon& r, int k) {
  const ui::Element& middle = El(r, "Button_center", k);
  const ui::Element& icon = El(r, "Button_Icon", k);
  const ui::Element& caption = El(r, "Button_Caption", k);
  // With a 32 pixel icon (480 twips) and a caption of 510, the middle is 510 wide and the caption
  // starts at its left edge. Equal widths meet both this check and the next.
  EXPECT_EQ(middle.Width(), std::max(icon.Width(), caption.Width()));
  EXPECT_EQ(std::min(icon.Left(), caption.Left()), middle.Left());
  EXPECT_FLOAT_EQ(MiddleX(caption), MiddleX(icon));
  EXPECT_EQ(caption.Top(), Bottom(icon));
  // Both marks are placed even for a button added without one, so this check does not depend on
  // whether a mark is shown.
  for (const char* mark : {"Glip_off", "Glip_on"}) {
    SCOPED_TRACE(mark);
    EXPECT_FLOAT_EQ(MiddleX(El(r, mark, k)), MiddleX(caption));
    EXPECT_FLOAT_EQ(MiddleY(El(r, mark, k)), Bottom(caption) + caption.Height() / 2);
  }
}

// Fixed: the icon 90 below the frame's top. Centred: as much room above the icon as below the
// caption, or, with the mark, half a line less above than below, so that the mark's line is
// centred too.
void ExpectVerticalPlacement(const ZelRibbon& r, int k, bool centre, bool more) {
  const ui::Element& frame = El(r, "Button_center", k);
  const ui::Element& icon = El(r, "Button_Icon", k);
  const ui::Element& caption = El(r, "Button_Caption", k);
  if (!centre) {
    // 420 + 90, whatever the caption's height and with or without the mark.
    EXPECT_EQ(icon.Top(), 510);
    return;
  }
  // This turns negative when the content is higher than the frame: a 70 pixel icon takes 1050
  // twips against 990. The relation below has to hold then as well.
  const float above = icon.Top() - frame.Top();
  const float below = Bottom(frame) - Bottom(caption);
  // Solved for the gap above with a mark, this is (990 - icon - 1.5 x caption) / 2. For button B
  // of the worked example: (990 - 480 - 270) / 2 = 120.
  EXPECT_FLOAT_EQ(above + (more ? caption.Height() / 2 : 0), below);
}

void ExpectButtonShape(const ZelRibbon& r, int k, float left, bool centre, bool more) {
  SCOPED_TRACE("button " + std::to_string(k));
  ExpectFrame(r, k, left);
  ExpectContent(r, k);
  ExpectVerticalPlacement(r, k, centre, more);
}

TEST_P(SingleButtonTest, LaysOutFromMeasuredSizes) {
  const SingleCase& c = GetParam();
  r.SetTheme(0);
  r.SetButtonCenter(ui::Variant(c.centre));
  if (c.icon == Icon::kMatchCaption) {
    // Element 0 is loaded before any button is added, so its font can measure the caption that
    // element 1 will carry later. The cast below drops any part of a pixel, so this case needs a
    // caption whose width is a whole multiple of 15 twips.
    const ui::TextExtent text = ControlOf(r).GetSurface().Measurer().Measure(
        Label(r, "Button_Caption", 0).GetFont(), c.caption);
    icons.Add(test_support::SolidPicture(static_cast<int>(text.width / 15), 32));
  } else {
    icons.Add(test_support::SolidPicture(c.icon_w, c.icon_h));
  }
  r.SetImageList(&icons);
  r.AddTab("t", "Tab");
  r.AddCat("g", "t", "G", false);
  if (c.icon == Icon::kNone) {
    // The call throws, yet the button has already been stored: the Refresh below still places it,
    // which the Bound check confirms.
    EXPECT_ANY_THROW(r.AddButton("b", "g", c.caption, 7, c.more));  // not in the list
  } else {
    r.AddButton("b", "g", c.caption, 1, c.more);
  }
  r.Refresh();

  // An ASSERT, because everything after it reads element 1.
  ASSERT_EQ(Bound(r, "ButMouse"), 1);
  EXPECT_EQ(Label(r, "Button_Caption", 1).Caption(), c.caption);
  ExpectButtonShape(r, 1, 180, c.centre, c.more);
  const float cw = El(r, "Button_Caption", 1).Width();
  const float iw = El(r, "Button_Icon", 1).Width();
  switch (c.icon) {
    case Icon::kMatchCaption:  // the icon branch, with no offset
      EXPECT_EQ(cw, iw);
      EXPECT_EQ(El(r, "Button_Caption", 1).Left(), El(r, "Button_Icon", 1).Left());
      EXPECT_EQ(El(r, "Button_center", 1).Width(), iw);
      break;
    case Icon::kNone:  // the template's size takes part in the layout
      // 41 x 33 pixels at 15 twips each. Without a picture the icon keeps the size of the
      // template, and the frame is computed from that size, not from zero.
      EXPECT_EQ(iw, 615);
      EXPECT_EQ(El(r, "Button_Icon", 1).Height(), 495);
      break;
    case Icon::kSized:
      EXPECT_EQ(iw, c.icon_w * 15.0f);
      break;
  }
  EXPECT_EQ(Shown(r, "Glip_off", 1), c.more);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SingleButtonTest,
    testing::Values(
        SingleCase{"CaptionWider", "Paste Special Options", Icon::kSized, 32, 32, false, true},
        SingleCase{"IconWider", "Go", Icon::kSized, 48, 48, false, true},
        SingleCase{"EqualWidths", "Format Painter", Icon::kMatchCaption, 0, 0, false, true},
        SingleCase{"EmptyCaption", "", Icon::kSized, 32, 32, false, true},
        SingleCase{"TwoLines", "Insert\r\nTable", Icon::kSized, 32, 32, false, true},
        SingleCase{"TwoLinesGlyph", "Insert\r\nTable", Icon::kSized, 32, 32, true, true},
        SingleCase{"TwoLinesGlyphFixed", "Insert\r\nTable", Icon::kSized, 32, 32, true, false},
        SingleCase{"GlyphFixedTop", "More", Icon::kSized, 48, 48, true, false},
        SingleCase{"TallIconNegativeGap", "Tall", Icon::kSized, 32, 70, false, true},
        SingleCase{"TallIconGlyph", "Tall", Icon::kSized, 32, 70, true, true},
        SingleCase{"NoPicture", "Lost", Icon::kNone, 0, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SingleButtonShapes, TallIconStartsAboveTheButtonAndTwoLinesGrowDown) {
  test_support::RibbonForm form;
  ZelRibbon& r = form.ribbon;
  ui::ImageList icons;
  icons.Add(test_support::SolidPicture(32, 70));
  icons.Add(test_support::SolidPicture(32, 32));
  r.SetTheme(0);
  r.SetButtonCenter(ui::Variant(true));
  r.SetImageList(&icons);
  r.AddTab("t", "Tab");
  r.AddCat("g", "t", "G", false);
  r.AddButton("tall", "g", "Tall", 1);
  r.AddButton("one", "g", "Insert", 2);
  r.AddButton("two", "g", "Insert\r\nTable", 2);
  r.AddButton("oneglyph", "g", "Insert", 2, true);
  r.AddButton("twoglyph", "g", "Insert\r\nTable", 2, true);
  r.Refresh();
  // 1050 twips of icon cannot fit into a frame of 990, so centring pushes the icon over the upper
  // edge.
  EXPECT_LT(El(r, "Button_Icon", 1).Top(), kButtonTop);
  const float ht = El(r, "Button_Caption", 2).Height();
  // The differences below count in whole lines, so the second line has to double the height
  // exactly.
  ASSERT_EQ(El(r, "Button_Caption", 3).Height(), 2 * ht);
  // One more line lifts the icon by half a line, or three quarters with the mark.
  EXPECT_EQ(El(r, "Button_Icon", 2).Top() - El(r, "Button_Icon", 3).Top(), ht / 2);
  // The mark reserves half the caption's height, so one more line takes 1.5 lines from the free
  // space, and half of that comes from above the icon. A line of 180 would lift the icon by 135.
  EXPECT_EQ(El(r, "Button_Icon", 4).Top() - El(r, "Button_Icon", 5).Top(), ht * 3 / 4);
  // The mark's line comes after the whole caption, so it has to clear both lines and not just the
  // first.
  EXPECT_GT(El(r, "Glip_off", 5).Top(), El(r, "Button_Caption", 5).Top() + 2 * ht);
}

// ---- Rows: selection, order, indexes ----------------------------------------------------

class ButtonRowTest : public testing::Test {
 protected:
  // SetButtonCenter is not called, so these tests rely on the default being the fixed top, which
  // ExpectRow checks for.
  void SetUp() override {
    r.SetTheme(0);
    r.AddTab("t", "Tab");
  }
  // Hit-area lefts of buttons first..last, which must be consecutive 30 apart from `left`.
  void ExpectRow(int first, int last, float left) {
    for (int k = first; k <= last; ++k) {
      SCOPED_TRACE("button " + std::to_string(k));
      EXPECT_EQ(El(r, "ButMouse", k).Left(), left);
      ExpectButtonShape(r, k, left, false, Shown(r, "Glip_off", k));
      // The expected left grows from widths, not from the previous button's actual left, so a
      // shifted button cannot hide the shift of the next.
      left += El(r, "ButMouse", k).Width() + 30;
    }
  }
  std::vector<std::string> Tags() const {
    std::vector<std::string> tags;
    // Starts behind the template, so a panel without buttons gives an empty list.
    for (int k = 1; k <= Bound(r, "ButMouse"); ++k) tags.push_back(El(r, "ButMouse", k).Tag());
    return tags;
  }

  test_support::RibbonForm form;
  ZelRibbon& r = form.ribbon;
};

TEST_F(ButtonRowTest, OtherCategoriesButtonsLeaveNoGap) {
  // Buttons of an unknown category stand between the matching ones in the table. A skipped button
  // may use up neither an element index nor 30 twips of the row.
  r.AddCat("g", "t", "Group", false);
  r.AddButton("1", "g", "One", 1);
  r.AddButton("x", "elsewhere", "Not here", 2);
  r.AddButton("2", "g", "Two", 4, true);
  r.AddButton("y", "elsewhere", "Not here", 2);
  r.AddButton("3", "g", "Three words long", 8);
  r.Refresh();
  EXPECT_EQ(Tags(), (std::vector<std::string>{"1", "2", "3"}));
  for (const std::string& f : kButtonFamilies) EXPECT_EQ(Bound(r, f), 3) << f;
  ExpectRow(1, 3, 180);
  EXPECT_EQ(El(r, "Cat_Center_off", 0).Width(),
            El(r, "ButMouse", 3).Left() + El(r, "ButMouse", 3).Width() - 180);
}

TEST_F(ButtonRowTest, SecondBlockContinuesTheIndexesAndRestartsAtItsOwnLeft) {
  r.AddCat("g1", "t", "First", true);
  r.AddCat("g2", "t", "Second", false);
  r.AddButton("a", "g2", "A", 1);
  r.AddButton("b", "g1", "B", 2);
  r.AddButton("c", "g2", "C", 3);
  r.AddButton("d", "g1", "D", 4);
  r.Refresh();
  // The order is by category first and by time of adding within it: a, b, c, d go in, and b, d, a,
  // c come out.
  EXPECT_EQ(Tags(), (std::vector<std::string>{"b", "d", "a", "c"}));
  ExpectRow(1, 2, 180);
  // The second block's position depends on measured widths and may hold a fraction of a twip; its
  // row starts at the rounded value.
  ExpectRow(3, 4, std::nearbyint(El(r, "Cat_Center_off", 1).Left()));
  EXPECT_EQ(El(r, "Button_center", 2).Tag(), "0");
  EXPECT_EQ(El(r, "Button_center", 3).Tag(), "1");
}

struct MatchCase {
  const char* name;
  std::string category;
  std::vector<std::string> owners;  // ButSubCat of buttons 0, 1, ...
  std::vector<std::string> placed;  // IDs placed, in order
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

// ButtonRowTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class ButtonMatchTest : public ButtonRowTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(ButtonMatchTest, ComparesOwnersExactly) {
  r.AddCat(GetParam().category, "t", "Group", false);
  for (size_t i = 0; i < GetParam().owners.size(); ++i) {
    r.AddButton("b" + std::to_string(i), GetParam().owners[i], "Button", 1);
  }
  r.Refresh();
  EXPECT_EQ(Tags(), GetParam().placed);
  for (const std::string& f : kButtonFamilies) {
    EXPECT_EQ(Bound(r, f), static_cast<int>(GetParam().placed.size())) << f;
  }
}

// An empty category ID is an ID like any other here, so both buttons with an empty owner are
// placed. NoneMatch has one owner longer and one shorter than the ID, so a prefix comparison would
// fail.
INSTANTIATE_TEST_SUITE_P(
    Owners, ButtonMatchTest,
    testing::Values(MatchCase{"LetterCase", "Edit", {"edit", "Edit", "EDIT"}, {"b1"}},
                    MatchCase{"TrailingBlank", "Edit", {"Edit ", "Edit", " Edit"}, {"b1"}},
                    MatchCase{"EmptyId", "", {"x", "", ""}, {"b1", "b2"}},
                    MatchCase{"NoneMatch", "Edit", {"Edits", "Edi"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonRowTest, CategoryWithoutButtonsCreatesNone) {
  r.AddCat("g", "t", "Clipboard", true);
  r.AddButton("b", "other", "Elsewhere", 1);
  r.Refresh();
  for (const std::string& f : kButtonFamilies) EXPECT_EQ(Bound(r, f), 0) << f;
  // W = -30: the centre holds the caption and the launcher alone.
  EXPECT_EQ(El(r, "Cat_Center_off", 0).Width(),
            El(r, "Cat_Caption", 0).Width() + El(r, "Cat_Dlg", 0).Width());
  // n buttons take their widths plus 30 x (n - 1), which is where -30 comes from for none. Such a
  // row widens nothing, so the caption stays at the centre's left edge.
  EXPECT_EQ(El(r, "Cat_Caption", 0).Left(), 180);
}

// ---- Rows and blocks beyond what 16 bits carry ------------------------------------------

struct WideCase {
  const char* name;
  int buttons;
  bool fits;
};

void PrintTo(const WideCase& c, std::ostream* os) { *os << c.name; }

class WideRowTest : public ButtonRowTest, public testing::WithParamInterface<WideCase> {};

TEST_P(WideRowTest, RowWiderThan16BitsGivesZero) {
  r.AddCat("g", "t", "Group", false);
  // Without caption text the 480 icon sets the middle, so a button is 570 wide and the next one
  // starts 600 further on.
  for (int i = 0; i < GetParam().buttons; ++i) r.AddButton(std::to_string(i), "g", "", 1);
  r.Refresh();
  ASSERT_EQ(Bound(r, "ButMouse"), GetParam().buttons);
  const int last = GetParam().buttons;
  const float row = El(r, "ButMouse", last).Left() + El(r, "ButMouse", last).Width() - 180;
  // Checks the case itself: 50 buttons take 50 x 600 - 30 = 29970, while 56 take 33570 and pass
  // the limit of 32767.
  ASSERT_EQ(row <= 32767, GetParam().fits) << row;
  const float caption = El(r, "Cat_Caption", 0).Width();
  // A result of 0 is narrower than the caption, which then sets the width.
  EXPECT_EQ(El(r, "Cat_Center_off", 0).Width(), GetParam().fits ? row : caption);
  EXPECT_EQ(El(r, "Cat_Caption", 0).Left(), GetParam().fits ? 180 + (row - caption) / 2 : 180);
}

INSTANTIATE_TEST_SUITE_P(Widths, WideRowTest,
                         testing::Values(WideCase{"Fits", 50, true},
                                         WideCase{"TooWide", 56, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonRowTest, BlockBeyond16BitsGetsNoButtonsAndLaterBlocksStillFollow) {
  r.AddCat("wide", "t", "Wide", false);
  r.AddCat("far", "t", "Far", true);
  r.AddCat("farther", "t", "Farther", false);
  // 68 buttons of 24 x 24 pixels: a row of 32610 still fits, the next centre does not.
  for (int i = 0; i < 68; ++i) r.AddButton("w" + std::to_string(i), "wide", "", 4);
  r.AddButton("f", "far", "Far button", 1);
  r.AddButton("g", "farther", "Farther button", 1);
  r.Refresh();
  // The first block's centre already ends at 180 + 32610 = 32790, even before the two caps between
  // the centres are added.
  ASSERT_GT(El(r, "Cat_Center_off", 1).Left(), 32767);
  EXPECT_EQ(El(r, "Cat_Center_off", 0).Width(), 32610);
  // The buttons f and g get no elements because their blocks start beyond the limit, while the 68
  // of the first block all stay.
  EXPECT_EQ(Bound(r, "ButMouse"), 68);
  EXPECT_EQ(Bound(r, "Button_center"), 68);
  EXPECT_EQ(Bound(r, "Cat_Center_off"), 2);
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE("block " + std::to_string(k));
    const float extra = k == 1 ? El(r, "Cat_Dlg", k).Width() : 0;
    // A block starts at the right end of the one before it. The cap's width is read from block k,
    // which works as long as all right caps are equally wide.
    EXPECT_EQ(El(r, "Cat_Left_off", k).Left(),
              El(r, "Cat_Right_off", k - 1).Left() + El(r, "Cat_Right_off", k).Width());
    EXPECT_EQ(El(r, "Cat_Center_off", k).Width(), El(r, "Cat_Caption", k).Width() + extra);
    EXPECT_TRUE(Shown(r, "Cat_Center_off", k));
    EXPECT_TRUE(Shown(r, "CatMouse", k));
  }
}

}  // namespace
}  // namespace zel
