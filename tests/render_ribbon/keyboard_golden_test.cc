// Keyboard access drawn over the ribbon: the KeyTip badges of the tabs and of a panel, and the
// focus ring on a button, at 1x and 2x. Regenerate with scripts/update-goldens, and look at both
// pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/render_ribbon/support/view_form.h"
#include "tests/support/golden.h"
#include "ui/backends/headless_window.h"

namespace zel {
namespace {

using test_support::kRibbonGoldenTolerance;
using test_support::ViewForm;

struct KeyedGolden {
  // Serves as both the golden's file name and the test's name, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<ui::Key> keys;
  double scale = 1;
};
void PrintTo(const KeyedGolden& c, std::ostream* os) { *os << c.name; }

class KeyboardGolden : public testing::TestWithParam<KeyedGolden> {};

TEST_P(KeyboardGolden, MatchesTheCommittedImage) {
  auto form = std::make_unique<ViewForm>(test_support::LoadGoldenFixture("rich_blue"));
  ui::HeadlessWindow window(*form);
  window.SetScale(GetParam().scale);
  for (ui::Key k : GetParam().keys) window.TypeKey(k);
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, KeyboardGolden,
    testing::ValuesIn(std::vector<KeyedGolden>{
        {"keytips_tabs_rich_blue", {ui::Key::kAlt}},
        {"keytips_panel_rich_blue", {ui::Key::kAlt, ui::Key::kH}},
        {"focus_button_rich_blue", {ui::Key::kF10, ui::Key::kDown, ui::Key::kRight}},
        {"keytips_panel_rich_blue_2x", {ui::Key::kAlt, ui::Key::kH}, 2},
        {"focus_button_rich_blue_2x", {ui::Key::kF10, ui::Key::kDown, ui::Key::kRight}, 2},
    }),
    [](const testing::TestParamInfo<KeyedGolden>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel
