// A picture drawn at its own size: transparent pixels leave the frame, opaque ones replace
// it, soft ones blend source over it with each channel rounded, however the clip cuts the
// picture's rows (which are drawn run by run).
#include "ui/render/framebuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "ui/pictures/picture.h"

namespace zel::ui {
namespace {

constexpr uint32_t kFrameColour = 0xFF306090u;

uint32_t Channel(uint32_t d, uint32_t s, uint32_t a) { return (s * a + d * (255 - a) + 127) / 255; }

// Source over, channel by channel, as the renderer has always blended.
uint32_t Over(uint32_t dst, uint32_t src) {
  const uint32_t a = src >> 24;
  if (a == 0) return dst;
  if (a == 255) return src;
  return 0xFF000000u | Channel(dst & 0xFF, src & 0xFF, a) |
         Channel((dst >> 8) & 0xFF, (src >> 8) & 0xFF, a) << 8 |
         Channel((dst >> 16) & 0xFF, (src >> 16) & 0xFF, a) << 16;
}

// 12 x 3: a row of every kind of run (transparent, soft, opaque, soft, transparent), a row
// alternating kinds pixel by pixel, and an opaque row.
PicturePtr Mixed() {
  std::vector<uint32_t> px;
  for (int x = 0; x < 12; ++x) {
    const uint32_t alpha = x < 2 ? 0 : x < 4 ? 40 + x * 30 : x < 9 ? 255 : x < 11 ? 200 : 0;
    px.push_back(alpha << 24 | (0x10 * x) << 16 | 0x8040u);
  }
  for (int x = 0; x < 12; ++x) {
    const uint32_t alpha = x % 3 == 0 ? 0 : x % 3 == 1 ? 255 : 1 + x * 20;
    px.push_back(alpha << 24 | 0x20A0F0u);
  }
  for (int x = 0; x < 12; ++x) px.push_back(0xFF000000u | (0x0F * x));
  return std::make_shared<const Picture>(12, 3, std::move(px));
}

struct ClipCase {
  const char* name;
  int x, y;  // where the picture's top left lands
  PixelBox clip;
};
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class DrawPictureTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(DrawPictureTest, MatchesPixelByPixelSourceOver) {
  const ClipCase& c = GetParam();
  const PicturePtr picture = Mixed();
  Framebuffer frame(20, 6);
  frame.Fill(frame.Bounds(), kFrameColour);
  frame.DrawPicture(*picture, c.x, c.y, c.clip);
  const PixelBox drawn =
      PixelBox{c.x, c.y, c.x + 12, c.y + 3}.Intersect(c.clip).Intersect(frame.Bounds());
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const bool inside = x >= drawn.x0 && x < drawn.x1 && y >= drawn.y0 && y < drawn.y1;
      const uint32_t want = inside ? Over(kFrameColour, picture->At(x - c.x, y - c.y)) : kFrameColour;
      ASSERT_EQ(frame.Row(y)[x], want) << c.name << " at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clips, DrawPictureTest,
    ::testing::Values(ClipCase{"Whole", 3, 1, {0, 0, 20, 6}},
                      ClipCase{"ClipStartsAndEndsInsideRuns", 3, 1, {6, 0, 12, 6}},
                      ClipCase{"OneColumnOfASoftRun", 3, 1, {6, 0, 7, 6}},
                      ClipCase{"CutByTheFrameOnTheLeft", -5, 2, {0, 0, 20, 6}},
                      ClipCase{"CutByTheFrameOnTheRight", 14, 0, {0, 0, 20, 6}},
                      ClipCase{"ClipMissesIt", 3, 1, {0, 5, 20, 6}}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zel::ui
