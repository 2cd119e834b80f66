// Tooltips over whole ribbons: where they go (under the ribbon, above it when there is no room,
// inside the window at its right edge), a rich one's title and description as drawn, and
// the committed pictures of a plain and a rich tooltip in every theme at 1x and 2x. Regenerate
// with ZEL_UPDATE_GOLDENS=1, and look at each picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ribbon/ribbon_control.h"
#include "skins/tooltip_colors.h"
#include "tests/render_ribbon/support/view_form.h"
#include "tests/support/golden.h"
#include "ui/backends/headless_window.h"
#include "ui/core/element_family.h"
#include "ui/data/geometry.h"
#include "ui/render/renderer.h"
#include "ui/render/system_colors.h"
#include "ui/window/tooltip.h"

namespace zel {
namespace {

using test_support::kRibbonGoldenTolerance;
using test_support::ViewForm;

// HitArea finds the button by this exact text, so it must stay equal to the tooltip the fixtures
// give the paste button.
constexpr const char* kPasteTip = "Paste from the clipboard";
// Long enough to need a second line, which the rich tooltip's test measures.
constexpr const char* kPasteDescription =
    "Puts what the clipboard holds where the cursor is, keeping its formatting. Open the "
    "menu for other ways to paste.";

// With `rich` false the fixture is left as loaded; only the paste button's description tells the
// two variants apart.
host::RibbonFile Fixture(const std::string& theme, bool rich) {
  host::RibbonFile f = test_support::LoadGoldenFixture("rich_" + theme);
  for (host::RibbonFileButton& b : f.buttons) {
    if (b.id == "paste" && rich) b.description = kPasteDescription;
  }
  return f;
}

// The shown hit area whose tooltip is `tip`, in frame pixels.
ui::PixelBox HitArea(const ZelRibbon& ribbon, const std::string& tip, double scale) {
  const ui::UserControl& control = ControlOf(ribbon);
  const ui::FamilyBase* family = control.GetSurface().Family("ButMouse");
  for (int index : family->LoadedIndexes()) {
    const ui::Element& e = family->At(index);
    // Hidden elements may carry the same text, so they are passed over. The first match in index
    // order wins, so a tip looked up here should belong to one visible button.
    if (!e.Visible() || e.ToolTipText() != tip) continue;
    // Element positions are relative to the control. Adding the control's own corner keeps the box
    // right when a test moves the ribbon down the form.
    return ui::ToPixelBox(
        {control.Left() + e.Left(), control.Top() + e.Top(), e.Width(), e.Height()}, scale);
  }
  // ADD_FAILURE does not end the test: the caller goes on with a default box, and later
  // expectations may fail as a consequence.
  ADD_FAILURE() << "no button with the tooltip " << tip;
  return {};
}

// The whole control in frame pixels, converted with the same scale as HitArea so that the two
// boxes can be compared.
ui::PixelBox RibbonBox(const ZelRibbon& ribbon, double scale) {
  const ui::UserControl& c = ControlOf(ribbon);
  return ui::ToPixelBox({c.Left(), c.Top(), c.Width(), c.Height()}, scale);
}

// Rests the pointer on the middle of the button with tooltip `tip` until its tooltip shows.
void RestOn(ui::HeadlessWindow& window, const ZelRibbon& ribbon, const std::string& tip,
            double scale) {
  // The box is in frame pixels, as is the position MoveTo takes, so `scale` must be the one the
  // window was set to.
  const ui::PixelBox hit = HitArea(ribbon, tip, scale);
  window.MoveTo((hit.x0 + hit.x1) / 2, (hit.y0 + hit.y1) / 2);
  // Waits the full delay but does not check the result; callers assert that the tooltip is visible
  // before they read its box.
  window.Wait(ui::Tooltip::kDelayMs);
}

// ---- Goldens ------------------------------------------------------------------------------

struct TipGolden {
  const char* theme;
  bool rich;
  double scale;
};
// Names both the committed picture and the test: {"blue", true, 2} gives tooltip_rich_blue_2x. A
// change here makes the cases look for other pictures.
std::string NameOf(const TipGolden& c) {
  return std::string(c.rich ? "tooltip_rich_" : "tooltip_plain_") + c.theme +
         (c.scale == 2 ? "_2x" : "");
}
// GoogleTest finds this overload by the argument's type and prints the name instead of the
// struct's raw bytes.
void PrintTo(const TipGolden& c, std::ostream* os) { *os << NameOf(c); }

class TooltipGoldens : public testing::TestWithParam<TipGolden> {};

TEST_P(TooltipGoldens, MatchesTheCommittedImage) {
  const double scale = GetParam().scale;
  // The scale goes to the form, which dresses the ribbon for it before loading, and again to the
  // window below. The two must agree.
  auto form = std::make_unique<ViewForm>(Fixture(GetParam().theme, GetParam().rich), scale);
  ui::HeadlessWindow window(*form);
  window.SetScale(scale);
  RestOn(window, form->ribbon, kPasteTip, scale);
  // Stops here if no tooltip came up, so that a missing tooltip is reported as such and not as a
  // picture that differs.
  ASSERT_TRUE(window.GetTooltip().Visible());
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), NameOf(GetParam())));
}

// Three themes, plain and rich, at two scales: 12 cases, each with a picture of its own.
std::vector<TipGolden> GoldenCases() {
  std::vector<TipGolden> cases;
  for (const char* theme : {"black", "blue", "silver"}) {
    for (bool rich : {false, true}) {
      for (double scale : {1.0, 2.0}) cases.push_back({theme, rich, scale});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Themes, TooltipGoldens, testing::ValuesIn(GoldenCases()),
                         [](const testing::TestParamInfo<TipGolden>& info) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and wants them unique, which NameOf meets.
                           return NameOf(info.param);
                         });

// ---- Placement ----------------------------------------------------------------------------

struct PlaceCase {
  const char* name;
  double scale;
  float ribbon_top_px;  // where the ribbon is put on the form, in 1x pixels
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class TooltipPlacement : public testing::TestWithParam<PlaceCase> {
 protected:
  void SetUp() override {
    scale_ = GetParam().scale;
    form_ = std::make_unique<ViewForm>(Fixture("blue", false), scale_);
    // Tops are in twips and not scaled: a ribbon put at 86 pixels has its top at 172 in the frame
    // at 2x, because the window's scale comes in only when boxes are converted.
    ControlOf(form_->ribbon).SetTop(GetParam().ribbon_top_px * ui::kTwipsPerPixel);
    window_ = std::make_unique<ui::HeadlessWindow>(*form_);
    window_->SetScale(scale_);
  }

  // The tooltip's gap is given in 1x pixels; this is the gap in frame pixels, with any fraction
  // dropped.
  int Gap() const { return static_cast<int>(ui::Tooltip::kGap * scale_); }

  double scale_ = 1;
  std::unique_ptr<ViewForm> form_;
  std::unique_ptr<ui::HeadlessWindow> window_;
};

TEST_P(TooltipPlacement, UnderTheRibbonOrAboveItAlignedWithTheButton) {
  RestOn(*window_, form_->ribbon, kPasteTip, scale_);
  ASSERT_TRUE(window_->GetTooltip().Visible());
  const ui::PixelBox tip = window_->GetTooltip().Rect();
  const ui::PixelBox ribbon = RibbonBox(form_->ribbon, scale_);
  const ui::Framebuffer& frame = window_->Frame();
  // The same room test decides which side is expected, from the sizes measured in the frame. A tip
  // that ends exactly on the frame's lower edge still counts as fitting under the ribbon.
  if (ribbon.y1 + Gap() + tip.Height() <= frame.Height()) {
    EXPECT_EQ(tip.y0, ribbon.y1 + Gap()) << "under the ribbon's lower edge";
  } else {
    EXPECT_EQ(tip.y1, ribbon.y0 - Gap()) << "no room under it: above the ribbon";
  }
  EXPECT_EQ(tip.x0, HitArea(form_->ribbon, kPasteTip, scale_).x0) << "on the button's left edge";
}

// The second pair puts the ribbon's top at 202 - 116 = 86 pixels. The 2x cases repeat the 1x
// numbers since ribbon_top_px is unscaled.
INSTANTIATE_TEST_SUITE_P(Forms, TooltipPlacement,
                         testing::ValuesIn(std::vector<PlaceCase>{
                             {"AtTheTop", 1, 0},
                             {"AtTheTop2x", 2, 0},
                             {"AtTheBottomOfTheWindow", 1, 202 - 116},
                             {"AtTheBottomOfTheWindow2x", 2, 202 - 116},
                         }),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(TooltipAtTheEdge, StaysInsideTheWindowAndWraps) {
  const std::string long_tip =
      "Choose how the program looks and works: the theme, the language of its menus and what "
      "it does when it starts";
  auto form = std::make_unique<ViewForm>(Fixture("blue", false));
  // The new text is also the key HitArea searches for, so it has to be set and refreshed before
  // the button is looked up.
  form->ribbon.SetButtonToolTip("options", long_tip);
  form->ribbon.Refresh();
  // The window ends just right of the button, so the tip cannot start on its left edge.
  const ui::PixelBox hit = HitArea(form->ribbon, long_tip, 1);
  // Ten pixels are left to the right of the button: if it ends at 400, the window is 410 wide. The
  // size is set before the window is made, and the frame's width is checked below to confirm it
  // took effect.
  form->SetClientSize(static_cast<float>(hit.x1 + 10) * ui::kTwipsPerPixel, form->ClientHeight());
  ui::HeadlessWindow window(*form);
  RestOn(window, form->ribbon, long_tip, 1);
  ASSERT_TRUE(window.GetTooltip().Visible());
  const ui::PixelBox tip = window.GetTooltip().Rect();
  const ui::Framebuffer& frame = window.Frame();
  EXPECT_EQ(frame.Width(), hit.x1 + 10);
  EXPECT_GE(tip.x0, 0);
  EXPECT_LE(tip.x1, frame.Width());
  EXPECT_LT(tip.x0, hit.x0) << "slid left to stay inside";
  EXPECT_LE(tip.y1, frame.Height());
  // The wrap width bounds the text alone; on each side one pixel and the padding come on top of
  // it.
  EXPECT_LE(tip.Width(), ui::Tooltip::kWrapWidth + 2 * (1 + ui::Tooltip::kPaddingX));
  EXPECT_GT(tip.Height(), 40) << "wrapped onto several lines";
}

// ---- A rich tooltip as drawn --------------------------------------------------------------

// The rows of `box` holding ink (a pixel much darker than the box's fill), as runs of rows
// [first, last) each with its darkest pixel.
struct InkRun {
  int first = 0;
  int last = 0;
  // Starts at the lightest value, so that taking the minimum with any pixel gives that pixel.
  int darkest = 255;
};

// Integer weights that add up to 1000, so white gives 255 and black 0. The bytes are weighed as
// stored, with red lowest, unlike RelativeLuminance, which makes them linear first.
int Lightness(uint32_t pixel) {
  return static_cast<int>(
      (299 * (pixel & 0xFF) + 587 * ((pixel >> 8) & 0xFF) + 114 * ((pixel >> 16) & 0xFF)) / 1000);
}

// Scans from top to bottom, two pixels in from each side so that the tip's frame is not taken for
// ink. With ink in rows 10 to 12 and in row 14, the runs are [10, 13) and [14, 15).
std::vector<InkRun> InkRows(const ui::Framebuffer& frame, const ui::PixelBox& box) {
  std::vector<InkRun> runs;
  bool in_run = false;
  for (int y = box.y0 + 2; y < box.y1 - 2; ++y) {
    int darkest = 255;
    for (int x = box.x0 + 2; x < box.x1 - 2; ++x)
      darkest = std::min(darkest, Lightness(frame.At(x, y)));
    // One pixel below 160 makes the whole row ink. This relies on the fill being lighter than
    // that; a darker fill would join all rows into one run.
    const bool ink = darkest < 160;
    if (ink && !in_run) runs.push_back({y, y + 1, darkest});
    if (ink) {
      // A run is open whenever there is ink, either from an earlier row or just pushed above, so
      // back() is valid.
      runs.back().last = y + 1;
      runs.back().darkest = std::min(runs.back().darkest, darkest);
    }
    in_run = ink;
  }
  return runs;
}

TEST(RichTooltip, ShowsItsTitleAndItsDescriptionBelow) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    auto form = std::make_unique<ViewForm>(Fixture("blue", true), scale);
    ui::HeadlessWindow window(*form);
    window.SetScale(scale);
    RestOn(window, form->ribbon, kPasteTip, scale);
    const ui::Tooltip& tip = window.GetTooltip();
    ASSERT_TRUE(tip.Visible());
    EXPECT_EQ(tip.Text(), kPasteTip);
    EXPECT_EQ(tip.Description(), kPasteDescription);
    const std::vector<InkRun> runs = InkRows(window.Frame(), tip.Rect());
    ASSERT_GE(runs.size(), 2u) << "a title line and, apart from it, the description";
    // The expected colours come from the blue theme because the fixture above is the blue one;
    // change both together.
    const ui::TooltipColors& colors = skins::TooltipColorsOf(kThemeBlue);
    // The title in the text colour, the description in the lighter secondary one, wrapped.
    EXPECT_LE(std::abs(runs.front().darkest - Lightness(ui::ResolveColor(colors.text))), 12);
    int description_rows = 0;
    int darkest = 255;
    // Run 0 is the title; everything after it is counted as description, however many lines it
    // wrapped onto.
    for (size_t i = 1; i < runs.size(); ++i) {
      description_rows += runs[i].last - runs[i].first;
      darkest = std::min(darkest, runs[i].darkest);
    }
    // Only a lower bound: smoothed edges can make thin text lighter than its colour but should not
    // make it darker. The 12 levels are slack, as for the title.
    EXPECT_GE(darkest, Lightness(ui::ResolveColor(colors.secondary)) - 12);
    // Measured against the title's own height, so it holds at both scales: a title 10 rows high
    // asks for more than 18 rows of description, which a single line of similar height would not
    // reach.
    EXPECT_GT(description_rows, 2 * (runs.front().last - runs.front().first) - 2)
        << "the description wraps onto a second line";
  }
}

}  // namespace
}  // namespace zel
