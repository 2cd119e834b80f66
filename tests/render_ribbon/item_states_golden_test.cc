// A disabled, a checked and a split button (hovered, so its two parts show) beside a plain one
// and a disabled launcher, with a hidden tab between the other two, in every theme at 1x, 1.5x
// (where the pieces' edges round to whole pixels) and 2x.
// Regenerate with scripts/update-goldens, and look at every picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/render_ribbon/support/view_form.h"
#include "tests/support/golden.h"
#include "ui/backends/headless_window.h"
#include "ui/data/geometry.h"

namespace zel {
namespace {

using test_support::kRibbonGoldenTolerance;
using test_support::ViewForm;

struct StatesGolden {
  const char* theme;
  double scale;
  const char* golden_suffix;
  const char* case_suffix;
};
void PrintTo(const StatesGolden& c, std::ostream* os) { *os << c.theme << " " << c.scale; }

class ItemStatesGolden : public testing::TestWithParam<StatesGolden> {};

TEST_P(ItemStatesGolden, MatchesTheCommittedImage) {
  const std::string theme = GetParam().theme;
  const double scale = GetParam().scale;
  auto form = std::make_unique<ViewForm>(test_support::LoadGoldenFixture("states_" + theme), scale);
  ui::HeadlessWindow window(*form);
  window.SetScale(scale);
  // Over the split button's icon: its hover frame shows the divider.
  const ui::Element* paste = ControlOf(form->ribbon).GetSurface().Find("ButMouse", 4);
  ASSERT_NE(paste, nullptr);
  const ui::Bounds b = paste->GetBounds();
  window.MoveTo(static_cast<int>((b.left + b.width / 2) / ui::kTwipsPerPixel * scale),
                static_cast<int>((b.top + b.height / 3) / ui::kTwipsPerPixel * scale));
  const std::string name = "states_" + theme + GetParam().golden_suffix;
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance).Matches(window.Frame(), name));
}

INSTANTIATE_TEST_SUITE_P(Themes, ItemStatesGolden,
                         testing::ValuesIn(std::vector<StatesGolden>{
                             {"black", 1, "", ""},
                             {"blue", 1, "", ""},
                             {"silver", 1, "", ""},
                             {"black", 1.5, "_1_5x", "At1_5x"},
                             {"blue", 1.5, "_1_5x", "At1_5x"},
                             {"silver", 1.5, "_1_5x", "At1_5x"},
                             {"black", 2, "_2x", "At2x"},
                             {"blue", 2, "_2x", "At2x"},
                             {"silver", 2, "_2x", "At2x"}}),
                         [](const testing::TestParamInfo<StatesGolden>& info) {
                           return std::string(info.param.theme) + info.param.case_suffix;
                         });

}  // namespace
}  // namespace zel
