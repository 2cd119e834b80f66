// The control as created: its 33 element families in design order, their templates, the
// background pieces, and how a member copies a template that has been changed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ribbon/support/ribbon_fixture.h"
#include "ui/core/element_family.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel {
namespace {

using test_support::El;
using test_support::Image;
using test_support::Label;
using test_support::RibbonForm;
using ::testing::Property;
using ::testing::Throws;
using ui::Alignment;
using ui::BackStyle;
using ui::ElementKind;

// Matches a callable that throws Error carrying exactly this number. A callable that returns
// normally, or throws some other type, fails the match; source and description are not looked at.
auto RaisesNumber(int32_t number) { return Throws<Error>(Property(&Error::Number, number)); }

constexpr ElementKind kImg = ElementKind::kImage;
constexpr ElementKind kLbl = ElementKind::kLabel;
constexpr BackStyle kClear = BackStyle::kTransparent;
constexpr BackStyle kOpaque = BackStyle::kOpaque;
constexpr ui::Color kSysText = ui::kSysWindowText;

// One pooled family's template as the control holds it once created: every template is
// hidden and carries no picture; the hit areas have been made transparent.
struct TemplateCase {
  // Used twice: to look the family up on the surface and as the suffix of the test's name.
  // GoogleTest wants such suffixes unique and made of letters, digits and underscores, so a new
  // row has to keep to that.
  const char* family;
  ElementKind kind;
  float left, top, width, height;
  // Compared for image rows only. Label rows still have to spell out false, because the
  // initializers are positional and the caption comes after it.
  bool stretch = false;
  // Labels:
  const char* caption = "";
  // Every label row in the table gives kClear, so this default is left to the image rows, where it
  // is not compared.
  BackStyle back_style = kOpaque;
  bool auto_size = false;
  Alignment alignment = Alignment::kLeft;
  ui::Color fore_color = kSysText;
  // The three hit areas leave this at 0 and so get no font check; the three caption labels give
  // 6.75 or 9.75 and are then held to Verdana, not bold, as well.
  float font_points = 0;  // 0: not given by the design
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TemplateCase. Failure messages then show the family's name and not the raw bytes of the struct.
void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.family; }

// In design order.
const TemplateCase kTemplates[] = {
    {"ButMouse", kLbl, 2040, 1800, 375, 990, false, "", kClear},
    {"Glip_on", kImg, 2280, 1560, 75, 60},
    {"Glip_off", kImg, 2160, 1560, 75, 60},
    {"Button_left_over", kImg, 2520, 1800, 45, 990},
    {"Button_center_over", kImg, 2640, 1800, 735, 990, true},
    {"Button_right_over", kImg, 3480, 1800, 45, 990},
    {"Cat_Dlg_over", kImg, 4080, 1320, 225, 210},
    {"Cat_Dlg_on", kImg, 3840, 1320, 225, 210},
    {"Cat_Dlg", kImg, 3600, 1320, 225, 210},
    {"Button_Icon", kImg, 1320, 1920, 615, 495},
    {"Button_Caption", kLbl, 1440, 2520, 510, 180, false, "Label1", kClear, true,
     Alignment::kCenter, kSysText, 6.75f},
    {"Button_right", kImg, 1920, 1800, 45, 990},
    {"Button_center", kImg, 1080, 1800, 735, 990, true},
    {"Button_left", kImg, 960, 1800, 45, 990},
    {"TabMouse", kLbl, 2520, 120, 735, 360, false, "", kClear},
    {"Tab_caption", kLbl, 840, 180, 690, 240, false, "Aba 01", kClear, true, Alignment::kLeft,
     0x000000, 9.75f},
    {"Tab_right", kImg, 2280, 120, 150, 360},
    {"Tab_center", kImg, 1920, 120, 270, 360, true},
    {"Tab_left", kImg, 1680, 120, 150, 360},
    {"Tab_left_over", kImg, 1680, 600, 150, 360},
    {"Tab_center_over", kImg, 1920, 600, 270, 360, true},
    {"Tab_right_over", kImg, 2280, 600, 150, 360},
    {"CatMouse", kLbl, 4560, 150, 375, 1350, false, "", kClear},
    {"Cat_Caption", kLbl, 5040, 1200, 630, 240, false, "Label1", kClear, true, Alignment::kLeft,
     0xFFFFFF, 9.75f},
    {"Cat_Right_on", kImg, 6120, 150, 75, 1335},
    {"Cat_Center_on", kImg, 5880, 150, 60, 1335, true},
    {"Cat_Left_on", kImg, 5760, 150, 60, 1335},
    {"Cat_Right_off", kImg, 5400, 150, 75, 1335},
    {"Cat_Left_off", kImg, 5040, 150, 60, 1335},
    {"Cat_Center_off", kImg, 5160, 150, 75, 1335, true},
};

// Follows the 30 templates in design order and brings the total to 33. Barra2 comes last, which is
// what puts it above the two ends.
const char* const kBackground[] = {"BarraLeft", "BarraRight", "Barra2"};

// Neighbours alone are compared: "less than" carries over from pair to pair, so 32 comparisons
// settle the stacking of all 33 families.
TEST(FamiliesTest, ThirtyThreeFamiliesInDesignOrderEachAboveTheOneBefore) {
  ZelRibbon r;
  std::vector<std::string> expected;
  for (const TemplateCase& t : kTemplates) expected.push_back(t.family);
  for (const char* name : kBackground) expected.push_back(name);

  // Comparing whole name lists catches a missing, an additional and a swapped family alike, which
  // looking families up one by one by name would not.
  std::vector<std::string> names;
  for (const ui::FamilyBase* f : ControlOf(r).GetSurface().Families()) names.push_back(f->Name());
  EXPECT_EQ(names, expected);

  // Starts at 1 because each family is held against its predecessor. Element 0 is the one that
  // exists in every family here, pooled or single.
  for (size_t i = 1; i < expected.size(); ++i) {
    EXPECT_LT(El(r, expected[i - 1], 0).ZStamp(), El(r, expected[i], 0).ZStamp())
        << expected[i] << " should lie above " << expected[i - 1];
  }
}

// GoogleTest builds a new fixture for each case, so each row is checked against a control that no
// other row has touched.
class TemplateTest : public ::testing::TestWithParam<TemplateCase> {
 protected:
  ZelRibbon ribbon_;
};

TEST_P(TemplateTest, HoldsTheDesignedGeometryAndSettings) {
  const TemplateCase& t = GetParam();
  const ui::FamilyBase& family = *ControlOf(ribbon_).GetSurface().Family(t.family);
  EXPECT_EQ(family.Kind(), t.kind);
  EXPECT_EQ(family.Shape(), ui::FamilyShape::kPool);
  // The template sits at index 0, so an upper bound of 0 means that creation has loaded no further
  // members into the pool.
  EXPECT_EQ(family.UBound(), 0);

  const ui::Element& e = family.At(0);
  // Positions and sizes are floats; the comparison allows a few units in the last place and not an
  // exact bit match.
  EXPECT_FLOAT_EQ(e.Left(), t.left);
  EXPECT_FLOAT_EQ(e.Top(), t.top);
  EXPECT_FLOAT_EQ(e.Width(), t.width);
  EXPECT_FLOAT_EQ(e.Height(), t.height);
  EXPECT_FALSE(e.Visible());

  // Image rows end inside this branch, since everything after it reads settings that only a label
  // has.
  if (t.kind == kImg) {
    const ui::ImageElement& image = Image(ribbon_, t.family, 0);
    EXPECT_EQ(image.Stretch(), t.stretch);
    EXPECT_EQ(image.Picture(), nullptr);
    return;
  }
  const ui::LabelElement& label = Label(ribbon_, t.family, 0);
  EXPECT_EQ(label.Caption(), t.caption);
  EXPECT_EQ(label.GetBackStyle(), t.back_style);
  EXPECT_EQ(label.AutoSize(), t.auto_size);
  EXPECT_EQ(label.GetAlignment(), t.alignment);
  EXPECT_EQ(label.ForeColor(), t.fore_color);
  // A size of 0 in the row means the design is silent about the font, so nothing is claimed about
  // it.
  if (t.font_points > 0) {
    EXPECT_EQ(label.GetFont().name, "Verdana");
    EXPECT_FLOAT_EQ(label.GetFont().size, t.font_points);
    EXPECT_FALSE(label.GetFont().bold);
  }
}

// The last argument names each case after its family, giving for example
// Design/TemplateTest.HoldsTheDesignedGeometryAndSettings/Tab_left, so a single family can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Design, TemplateTest, ::testing::ValuesIn(kTemplates),
                         [](const auto& info) { return std::string(info.param.family); });

// ---- UserControl_Initialize -----------------------------------------------------------

TEST(CreationTest, PlacesTheBackgroundAndSetsTheControlsColours) {
  ZelRibbon r;
  struct Piece {
    const char* family;
    float left, top, width, height;
    bool stretch;
  };
  // All three share top -390 and height 2130, so their lower edge lies at 1740. Barra2 runs from 0
  // to 30720 and so spans both ends, 0 to 165 and 480 to 645; with the stacking checked further
  // down, that is what makes it cover them.
  const Piece pieces[] = {
      {"BarraLeft", 0, -390, 165, 2130, false},
      {"BarraRight", 480, -390, 165, 2130, false},
      {"Barra2", 0, -390, 30720, 2130, true},
  };
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.family);
    const ui::ImageElement& e = Image(r, p.family, 0);
    EXPECT_EQ(ControlOf(r).GetSurface().Family(p.family)->Shape(), ui::FamilyShape::kSingle);
    EXPECT_FLOAT_EQ(e.Left(), p.left);
    EXPECT_FLOAT_EQ(e.Top(), p.top);
    EXPECT_FLOAT_EQ(e.Width(), p.width);
    EXPECT_FLOAT_EQ(e.Height(), p.height);
    EXPECT_EQ(e.Stretch(), p.stretch);
    EXPECT_TRUE(e.Visible());
    EXPECT_EQ(e.Picture(), nullptr);
  }
  // The stretched body covers the two ends.
  EXPECT_GT(El(r, "Barra2", 0).ZStamp(), El(r, "BarraLeft", 0).ZStamp());
  EXPECT_GT(El(r, "Barra2", 0).ZStamp(), El(r, "BarraRight", 0).ZStamp());

  EXPECT_EQ(r.BackColor(), 0x404040u);
  EXPECT_EQ(r.ForeColor(), 0x80000008u);
  EXPECT_EQ(r.TabTextColor(), 0u);
  EXPECT_EQ(r.ActiveTabTextColor(), 0u);
  EXPECT_EQ(r.Theme(), 0);
  EXPECT_EQ(r.ButtonCenter(), ui::Variant(false));
  // With all three counts at 0 there is no tab to be current, which is why the current tab reads
  // as an empty string below.
  EXPECT_EQ(r.Tables().TabCount, 0);
  EXPECT_EQ(r.Tables().CatCount, 0);
  EXPECT_EQ(r.Tables().ButCount, 0);
  EXPECT_EQ(r.CurrentTab(), "");
}

TEST(CreationTest, HitAreasLoadedLaterAreTransparentToo) {
  ZelRibbon r;
  for (const char* family : {"TabMouse", "CatMouse", "ButMouse"}) {
    SCOPED_TRACE(family);
    // Loading makes member 1 out of the template as it stands, so a transparent member shows that
    // the setting was made on the template itself and is passed on to whatever is loaded
    // afterwards.
    ControlOf(r).GetSurface().Family(family)->Load(1);
    EXPECT_EQ(Label(r, family, 1).GetBackStyle(), kClear);
    EXPECT_EQ(Label(r, family, 1).Caption(), "");
  }
}

TEST(CreationTest, BackgroundPiecesAreSingleElements) {
  ZelRibbon r;
  for (const char* family : kBackground) {
    SCOPED_TRACE(family);
    EXPECT_THAT([&] { ControlOf(r).GetSurface().Family(family)->Load(1); },
                RaisesNumber(ui::kErrNotAPool));
    // The refused load must leave the family as it was, still ending at index 0.
    EXPECT_EQ(ControlOf(r).GetSurface().Family(family)->UBound(), 0);
  }
}

// ---- Loading from a changed template ----------------------------------------------------

TEST(TemplateCopyTest, LoadedTabCaptionCopiesTheTemplateAsItIsNow) {
  RibbonForm form;
  ZelRibbon& r = form.ribbon;
  // This reference to the template stays in use to the end of the test, across the load and the
  // failed calls, so that template and copy can be compared after each change.
  ui::LabelElement& tmpl = Label(r, "Tab_caption", 0);
  tmpl.SetCaption("EMPRESA");
  tmpl.SetForeColor(0xFFFFFF);
  // Differs from the designed 180, so the copy can only get it from the template's present state
  // and not from the design.
  tmpl.SetTop(205.5f);
  // Shown on purpose: the copy is expected hidden, and with a hidden template that result could
  // simply have been inherited.
  tmpl.SetVisible(true);
  ui::FamilyBase& family = *ControlOf(r).GetSurface().Family("Tab_caption");
  family.Load(1);

  const ui::LabelElement& copy = Label(r, "Tab_caption", 1);
  EXPECT_FALSE(copy.Visible());
  EXPECT_EQ(copy.Caption(), "EMPRESA");
  EXPECT_EQ(copy.ForeColor(), 0xFFFFFFu);
  EXPECT_EQ(copy.GetFont(), tmpl.GetFont());
  // Left was not touched above, so the copy must still show the designed 840 next to the changed
  // values.
  EXPECT_FLOAT_EQ(copy.Left(), 840);
  EXPECT_FLOAT_EQ(copy.Top(), 205.5f);
  // Held against the template and not against 690, because the new caption has already resized the
  // auto-sized template by the time the copy is made.
  EXPECT_FLOAT_EQ(copy.Width(), tmpl.Width());
  EXPECT_FLOAT_EQ(copy.Height(), tmpl.Height());
  EXPECT_EQ(copy.GetBackStyle(), kClear);
  EXPECT_TRUE(copy.AutoSize());
  // The auto-sized template fitted itself to the new caption.
  EXPECT_NE(tmpl.Width(), 690);

  // Later changes reach only the template.
  tmpl.SetCaption("OTRA");
  EXPECT_EQ(copy.Caption(), "EMPRESA");

  EXPECT_THAT([&] { family.Load(1); }, RaisesNumber(ui::kErrIndexAlreadyLoaded));
  EXPECT_THAT([&] { family.Unload(0); }, RaisesNumber(ui::kErrUnloadTemplate));
  // After both refused calls the template still exists with its latest caption, and the highest
  // index is still 1: neither failure has changed the family.
  EXPECT_EQ(Label(r, "Tab_caption", 0).Caption(), "OTRA");
  EXPECT_EQ(family.UBound(), 1);
}

}  // namespace
}  // namespace zel
