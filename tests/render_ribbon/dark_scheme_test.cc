// The dark colour scheme drawn: the states and rich fixtures in every theme at 1x and 2x
// against committed pictures, a panel dark enough to be a dark look, and a ribbon switched to
// dark and back drawing exactly what a ribbon never switched draws.
// Regenerate with scripts/update-goldens, and look at every picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ribbon/ribbon_control.h"
#include "tests/render_ribbon/support/contrast.h"
#include "tests/render_ribbon/support/view_form.h"
#include "tests/support/golden.h"
#include "ui/backends/headless_window.h"
#include "ui/data/geometry.h"

namespace zel {
namespace {

using test_support::kRibbonGoldenTolerance;
using test_support::LoadGoldenFixture;
using test_support::ViewForm;

std::unique_ptr<ViewForm> DarkForm(const std::string& fixture, double scale) {
  host::RibbonFile described = LoadGoldenFixture(fixture);
  described.color_scheme = ColorScheme::kDark;
  return std::make_unique<ViewForm>(described, scale);
}

void MoveOverButton(ui::HeadlessWindow& window, const ViewForm& form, int k, double scale) {
  const ui::Element* hit = ControlOf(form.ribbon).GetSurface().Find("ButMouse", k);
  ASSERT_NE(hit, nullptr);
  const ui::Bounds b = hit->GetBounds();
  window.MoveTo(static_cast<int>((b.left + b.width / 2) / ui::kTwipsPerPixel * scale),
                static_cast<int>((b.top + b.height / 3) / ui::kTwipsPerPixel * scale));
}

struct DarkGolden {
  const char* fixture;  // states_<theme> or rich_<theme>
  double scale;
};
void PrintTo(const DarkGolden& c, std::ostream* os) { *os << c.fixture << " " << c.scale; }

class DarkSchemeGolden : public testing::TestWithParam<DarkGolden> {};

TEST_P(DarkSchemeGolden, MatchesTheCommittedImage) {
  const std::string fixture = GetParam().fixture;
  const double scale = GetParam().scale;
  auto form = DarkForm(fixture, scale);
  ui::HeadlessWindow window(*form);
  window.SetScale(scale);
  // The states fixture's split button hovered over its icon, so its lit part shows.
  if (fixture.starts_with("states_")) MoveOverButton(window, *form, 4, scale);
  const std::string name = fixture + "_dark" + (scale == 2 ? "_2x" : "");
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance).Matches(window.Frame(), name));
}

std::vector<DarkGolden> GoldenCases() {
  std::vector<DarkGolden> cases;
  for (const char* fixture :
       {"states_black", "states_blue", "states_silver", "rich_black", "rich_blue", "rich_silver"}) {
    for (double scale : {1.0, 2.0}) cases.push_back({fixture, scale});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DarkSchemeGolden, testing::ValuesIn(GoldenCases()),
                         [](const testing::TestParamInfo<DarkGolden>& info) {
                           return std::string(info.param.fixture) +
                                  (info.param.scale == 2 ? "At2x" : "");
                         });

// The mean relative luminance of the panel, the rows under the tab strip, over the ribbon's
// width.
double PanelLuminance(const ui::Framebuffer& frame, const ViewForm& form, double scale) {
  const ui::Element* tab = ControlOf(form.ribbon).GetSurface().Find("TabMouse", 1);
  const int top = tab == nullptr ? 0 : ui::ToPixelBox(tab->GetBounds(), scale).y1 + 1;
  const int bottom = static_cast<int>(form.ribbon.Height() / ui::kTwipsPerPixel * scale);
  double sum = 0;
  int count = 0;
  for (int y = top; y < bottom && y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      sum += test_support::RelativeLuminance(frame.At(x, y));
      ++count;
    }
  }
  return count == 0 ? 1 : sum / count;
}

class DarkPanel : public testing::TestWithParam<const char*> {};

TEST_P(DarkPanel, IsDarkInEveryTheme) {
  for (double scale : {1.0, 2.0}) {
    auto form = DarkForm(std::string("rich_") + GetParam(), scale);
    ui::HeadlessWindow window(*form);
    window.SetScale(scale);
    EXPECT_LT(PanelLuminance(window.Frame(), *form, scale), 0.1) << "at " << scale << "x";
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, DarkPanel, testing::Values("black", "blue", "silver"));

// Dark and back again draws the light ribbon to the byte, at rest and with a button hovered,
// so nothing of the dark scheme lingers in the pictures, colours or tones kept.
TEST(DarkScheme, SwitchedBackDrawsTheLightRibbonExactly) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    auto plain = std::make_unique<ViewForm>(LoadGoldenFixture("states_blue"), scale);
    auto switched = std::make_unique<ViewForm>(LoadGoldenFixture("states_blue"), scale);
    for (ColorScheme scheme :
         {ColorScheme::kDark, ColorScheme::kLight, ColorScheme::kDark, ColorScheme::kLight}) {
      switched->ribbon.SetColorScheme(scheme);
      switched->ribbon.Refresh();
    }
    ui::HeadlessWindow a(*plain), b(*switched);
    a.SetScale(scale);
    b.SetScale(scale);
    for (int k : {0, 4}) {
      if (k != 0) {
        MoveOverButton(a, *plain, k, scale);
        MoveOverButton(b, *switched, k, scale);
      }
      ASSERT_EQ(a.Frame().Width(), b.Frame().Width());
      ASSERT_EQ(a.Frame().Height(), b.Frame().Height());
      EXPECT_TRUE(a.Frame().Pixels() == b.Frame().Pixels()) << "button " << k;
    }
  }
}

}  // namespace
}  // namespace zel
