// The minimised ribbon in each theme, at 1x and 2x: folded to its tab strip over the window's
// background, and with the Home tab's panel open in a popup under the strip, its shadow on
// the window and a button lit under the pointer.
// Regenerate with scripts/update-goldens, and look at every picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ribbon/ribbon_control.h"
#include "tests/render_ribbon/support/view_form.h"
#include "tests/support/golden.h"
#include "ui/backends/headless_window.h"

namespace zel {
namespace {

using test_support::kRibbonGoldenTolerance;
using test_support::ViewForm;

struct MinimizedGolden {
  const char* fixture;
  bool panel_open = false;
  double scale = 1;
};
std::string NameOf(const MinimizedGolden& c) {
  return std::string(c.panel_open ? "minimized_panel_" : "minimized_") + c.fixture +
         (c.scale == 2 ? "_2x" : "");
}
void PrintTo(const MinimizedGolden& c, std::ostream* os) { *os << NameOf(c); }

class MinimizedGoldens : public testing::TestWithParam<MinimizedGolden> {};

TEST_P(MinimizedGoldens, MatchesTheCommittedImage) {
  const double scale = GetParam().scale;
  host::RibbonFile file = test_support::LoadGoldenFixture(GetParam().fixture);
  file.minimized = true;
  auto form = std::make_unique<ViewForm>(file, scale);
  ui::HeadlessWindow window(*form);
  window.SetScale(scale);
  const auto at = [scale](int v) { return static_cast<int>(v * scale); };
  if (GetParam().panel_open) {
    window.Click(at(35), at(12));  // Home
    window.MoveTo(at(20), at(60));
    ASSERT_FALSE(ControlOf(form->ribbon).Popups().Empty());
  }
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), NameOf(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Themes, MinimizedGoldens,
                         testing::ValuesIn(std::vector<MinimizedGolden>{
                             {"rich_black"},
                             {"rich_blue"},
                             {"rich_silver"},
                             {"rich_black", false, 2},
                             {"rich_blue", false, 2},
                             {"rich_silver", false, 2},
                             {"rich_black", true},
                             {"rich_blue", true},
                             {"rich_silver", true},
                             {"rich_black", true, 2},
                             {"rich_blue", true, 2},
                             {"rich_silver", true, 2},
                         }),
                         [](const testing::TestParamInfo<MinimizedGolden>& info) {
                           return NameOf(info.param);
                         });

}  // namespace
}  // namespace zel
