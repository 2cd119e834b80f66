// Six groups collapsed to fit 360 pixels, and the popup of the last one open with the pointer
// over its second button, in each theme at 1x and 2x. Regenerate with scripts/update-goldens,
// and look at every picture.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/ribbon_dump.h"
#include "ribbon/ribbon_control.h"
#include "tests/render_ribbon/support/view_form.h"
#include "tests/support/golden.h"
#include "ui/backends/headless_window.h"

namespace zel {
namespace {

using nlohmann::ordered_json;
using test_support::kRibbonGoldenTolerance;
using test_support::ViewForm;

// The number selects the theme that is drawn, while the theme string goes only into the golden's
// name, so the two must agree in every row of the table.
struct CollapseGolden {
  const char* theme;
  int16_t number;
  bool open = false;
  double scale = 1;
};
// Names both the golden and the test case: {"blue", 1, true, 2} gives group_popup_blue_2x. Only a
// scale of 2 adds a suffix, so any other scale would share the 1x picture's name.
std::string NameOf(const CollapseGolden& c) {
  return std::string(c.open ? "group_popup_" : "collapsed_") + c.theme +
         (c.scale == 2 ? "_2x" : "");
}
void PrintTo(const CollapseGolden& c, std::ostream* os) { *os << NameOf(c); }

// The centre of a rectangle in twips, in the window's pixels at `scale`.
void ClickCentre(ui::HeadlessWindow& window, const ordered_json& r, double scale, bool click) {
  // The array is left, top, width, height, at 15 twips to a pixel. Left 300 and width 600 give
  // (300 + 300) / 15 = 40, or 80 at 2x.
  const int x = static_cast<int>((r[0].get<float>() + r[2].get<float>() / 2) / 15 * scale);
  const int y = static_cast<int>((r[1].get<float>() + r[3].get<float>() / 2) / 15 * scale);
  if (click) {
    window.Click(x, y);
  } else {
    window.MoveTo(x, y);
  }
}

class CollapseGoldens : public testing::TestWithParam<CollapseGolden> {};

TEST_P(CollapseGoldens, MatchesTheCommittedImage) {
  const CollapseGolden& c = GetParam();
  host::RibbonFile file = test_support::LoadGoldenFixture("six_groups");
  // Overrides the fixture's own theme, so one fixture serves all three.
  file.theme = c.number;
  auto form = std::make_unique<ViewForm>(file, c.scale);
  ui::HeadlessWindow window(*form);
  // The window needs the same scale as the form, since the pointer positions below are multiplied
  // by it.
  window.SetScale(c.scale);
  if (c.open) {
    const ordered_json dump = host::DumpRibbon(form->ribbon);
    // The last entry of this family is the hit area of the last collapsed group; clicking its
    // centre opens the popup.
    const ordered_json& last = dump.at("families").at("Collapsed_mouse").back();
    ClickCentre(window, {last.at("Left"), last.at("Top"), last.at("Width"), last.at("Height")},
                c.scale, true);
    // Dumped again because the first dump is a snapshot from before the click. The assertion stops
    // the test before an absent popup is indexed.
    const ordered_json popups = host::DumpRibbon(form->ribbon).at("popups");
    ASSERT_EQ(popups.size(), 1u);
    // Moves without clicking, so the picture shows the button hovered.
    ClickCentre(window, popups[0].at("items")[1].at("rect"), c.scale, false);
  }
  EXPECT_TRUE(
      test_support::GoldenComparator(kRibbonGoldenTolerance).Matches(window.Frame(), NameOf(c)));
}

// Fields are filled in order, so the closed 2x rows have to spell out false to reach the scale.
INSTANTIATE_TEST_SUITE_P(Themes, CollapseGoldens,
                         testing::ValuesIn(std::vector<CollapseGolden>{
                             {"black", 0},
                             {"blue", 1},
                             {"silver", 2},
                             {"black", 0, false, 2},
                             {"blue", 1, false, 2},
                             {"silver", 2, false, 2},
                             {"black", 0, true},
                             {"blue", 1, true},
                             {"silver", 2, true},
                             {"black", 0, true, 2},
                             {"blue", 1, true, 2},
                             {"silver", 2, true, 2},
                         }),
                         [](const testing::TestParamInfo<CollapseGolden>& info) {
                           // Test names must be unique within the suite and made of letters,
                           // digits and underscores, which the theme strings have to respect.
                           return NameOf(info.param);
                         });

}  // namespace
}  // namespace zel
