// Captions at 1.5x, 2x and 3x put their ink where the 1x caption puts it, times the scale: the
// label is measured at 1x, and the denser glyphs must neither spill out of it nor move, in
// every golden fixture. Each edge of a caption's ink may differ from the 1x edge times the
// scale by the rounding of one 1x pixel and one pixel of the density, as hinting sizes each
// glyph's raster a little differently there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ribbon/ribbon_control.h"
#include "tests/render_ribbon/support/view_form.h"
#include "ui/core/label_element.h"
#include "ui/render/caption_ink.h"
#include "ui/render/caption_lines.h"
#include "ui/render/glyph_run.h"
#include "ui/render/renderer.h"

namespace zel {
namespace {

struct ScaleCase {
  std::string fixture;
  double scale;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.fixture << " at " << c.scale; }

// The caption's ink at `scale` relative to its label's top-left pixel, before the painter clips
// it to the label.
ui::PixelBox InkInLabel(const ui::LabelElement& label, double scale) {
  const std::shared_ptr<const ui::CaptionLayout> layout =
      ui::LayCaption(label.GetFont(), label.Caption(), scale);
  const int width = ui::ToPixelBox(label.GetBounds(), scale).Width();
  ui::PixelBox ink;
  for (const ui::CaptionLine& line : layout->lines) {
    const int x = ui::AlignOffset(label.GetAlignment(), width, line.width_px);
    ink = ink.Union(ui::LineInk(line.glyphs, x, line.baseline));
  }
  return ink;
}

class CaptionScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(CaptionScaleTest, InkIsTheOneXInkTimesTheScale) {
  const double scale = GetParam().scale;
  const double slack = scale + 1;
  test_support::ViewForm form(test_support::LoadGoldenFixture(GetParam().fixture), scale);
  size_t captions = 0;
  for (const ui::Element* e : ControlOf(form.ribbon).GetSurface().ZOrdered()) {
    if (e->Kind() != ui::ElementKind::kLabel || !e->Visible()) continue;
    const auto& label = static_cast<const ui::LabelElement&>(*e);
    if (label.Caption().empty()) continue;
    const ui::PixelBox one = InkInLabel(label, 1);
    if (one.Empty()) continue;
    ++captions;
    const ui::PixelBox dense = InkInLabel(label, scale);
    const ui::PixelBox box = ui::ToPixelBox(label.GetBounds(), scale);
    SCOPED_TRACE(e->Name() + " \"" + label.Caption() + "\"");
    EXPECT_NEAR(dense.x0, one.x0 * scale, slack);
    EXPECT_NEAR(dense.y0, one.y0 * scale, slack);
    EXPECT_NEAR(dense.x1, one.x1 * scale, slack);
    EXPECT_NEAR(dense.y1, one.y1 * scale, slack);
    // No more of a glyph is cut off than of the 1x one.
    const ui::PixelBox one_box = ui::ToPixelBox(label.GetBounds());
    EXPECT_LE(dense.x1 - box.Width(), std::max(0, one.x1 - one_box.Width()) * scale + 1);
    EXPECT_LE(dense.y1 - box.Height(), std::max(0, one.y1 - one_box.Height()) * scale + 1);
  }
  EXPECT_GT(captions, 0u);
}

std::vector<ScaleCase> Cases() {
  std::vector<std::string> fixtures;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEL_SOURCE_DIR) +
                                                               "/tests/golden/fixtures")) {
    if (entry.path().extension() == ".json") fixtures.push_back(entry.path().stem().string());
  }
  std::sort(fixtures.begin(), fixtures.end());
  std::vector<ScaleCase> cases;
  for (const std::string& f : fixtures) {
    for (double scale : {1.5, 2.0, 3.0}) cases.push_back({f, scale});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CaptionScaleTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ScaleCase>& info) {
                           std::string scale = std::to_string(info.param.scale).substr(0, 3);
                           std::replace(scale.begin(), scale.end(), '.', '_');
                           return info.param.fixture + "_" + scale + "x";
                         });

}  // namespace
}  // namespace zel
