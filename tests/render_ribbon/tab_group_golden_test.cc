// A contextual tab group in each theme at 1x and 2x: two tabs under one header, the selected
// one and the one under the pointer in the group's tint, the line along their top, and the
// tab outside the group as it always is.
// Regenerate with scripts/update-goldens, and look at every picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ribbon/ribbon_control.h"
#include "tests/render_ribbon/support/view_form.h"
#include "tests/support/golden.h"
#include "ui/backends/headless_window.h"
#include "ui/data/geometry.h"

namespace zel {
namespace {

using test_support::kRibbonGoldenTolerance;
using test_support::ViewForm;

struct GroupGolden {
  const char* fixture;
  double scale = 1;
};
std::string NameOf(const GroupGolden& c) {
  return std::string("tab_group_") + c.fixture + (c.scale == 2 ? "_2x" : "");
}
void PrintTo(const GroupGolden& c, std::ostream* os) { *os << NameOf(c); }

// As the ribbon file gives them, so the file's reading is drawn too.
host::RibbonFile WithToolsGroup(host::RibbonFile f) {
  f.tab_groups = {{"tools", "Table Tools", Rgb(0xD0, 0x80, 0x20)}};
  for (host::RibbonFileTab& t : f.tabs) {
    if (t.id == "insert" || t.id == "view") t.group = "tools";
  }
  f.selected = "insert";
  return f;
}

class TabGroupGoldens : public testing::TestWithParam<GroupGolden> {};

TEST_P(TabGroupGoldens, MatchesTheCommittedImage) {
  const double scale = GetParam().scale;
  auto form = std::make_unique<ViewForm>(
      WithToolsGroup(test_support::LoadGoldenFixture(GetParam().fixture)), scale);
  ui::HeadlessWindow window(*form);
  window.SetScale(scale);
  const ui::Element* view = ControlOf(form->ribbon).GetSurface().Find("TabMouse", 2);
  ASSERT_NE(view, nullptr);
  const ui::Bounds b = view->GetBounds();
  window.MoveTo(static_cast<int>((b.left + b.width / 2) / ui::kTwipsPerPixel * scale),
                static_cast<int>((b.top + b.height / 2) / ui::kTwipsPerPixel * scale));
  EXPECT_TRUE(test_support::GoldenComparator(kRibbonGoldenTolerance)
                  .Matches(window.Frame(), NameOf(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Themes, TabGroupGoldens,
                         testing::ValuesIn(std::vector<GroupGolden>{{"rich_black"},
                                                                    {"rich_blue"},
                                                                    {"rich_silver"},
                                                                    {"rich_black", 2},
                                                                    {"rich_blue", 2},
                                                                    {"rich_silver", 2}}),
                         [](const testing::TestParamInfo<GroupGolden>& info) {
                           return std::string(info.param.fixture) +
                                  (info.param.scale == 2 ? "At2x" : "");
                         });

}  // namespace
}  // namespace zel
