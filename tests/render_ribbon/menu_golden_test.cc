// A button's drop-down menu drawn over the ribbon in each theme, at 1x and 2x: its border and
// shadow, an icon, a check mark, a separator, a greyed item and the lit row under the pointer.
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

struct MenuGolden {
  const char* fixture;
  double scale = 1;
};
std::string NameOf(const MenuGolden& c) {
  return std::string("menu_") + c.fixture + (c.scale == 2 ? "_2x" : "");
}
void PrintTo(const MenuGolden& c, std::ostream* os) { *os << NameOf(c); }

host::RibbonFile WithPasteMenu(host::RibbonFile f) {
  for (host::RibbonFileButton& b : f.buttons) {
    if (b.id != "paste") continue;
    b.menu = {{"plain", "Paste Plain Text", 4},
              {"special", "Paste Special...", std::nullopt, true, true},
              {"sep", "", std::nullopt, true, false, true},
              {"link", "Paste as Link", std::nullopt, false},
              {"picture", "Paste as Picture"}};
  }
  return f;
}

class MenuGoldens : public testing::TestWithParam<MenuGolden> {};

TEST_P(MenuGoldens, MatchesTheCommittedImage) {
  const double scale = GetParam().scale;
  auto form = std::make_unique<ViewForm>(
      WithPasteMenu(test_support::LoadGoldenFixture(GetParam().fixture)), scale);
  ui::HeadlessWindow window(*form);
  window.SetScale(scale);
  const auto at = [scale](int v) { return static_cast<int>(v * scale); };
  window.Click(at(20), at(60));
  window.MoveTo(at(60), at(108));
  ASSERT_FALSE(ControlOf(form->ribbon).Popups().Empty());
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), NameOf(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Themes, MenuGoldens,
                         testing::ValuesIn(std::vector<MenuGolden>{
                             {"rich_black"},
                             {"rich_blue"},
                             {"rich_silver"},
                             {"rich_black", 2},
                             {"rich_blue", 2},
                             {"rich_silver", 2},
                         }),
                         [](const testing::TestParamInfo<MenuGolden>& info) {
                           return NameOf(info.param);
                         });

}  // namespace
}  // namespace zel
