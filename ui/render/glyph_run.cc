#include "ui/render/glyph_run.h"

#include <algorithm>

#include "ui/text/font_face.h"

namespace zel::ui {
namespace {

// Rounds a 1/64-pixel position to the nearest pixel, halves to the right.
int RoundPx(int64_t value_64) { return static_cast<int>((value_64 + 32) >> 6); }

// Premultiplied colour over an opaque pixel.
uint32_t Over(uint32_t dst, uint32_t src) {
  const uint32_t keep = 255 - (src >> 24);
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t s = (src >> shift) & 0xFF;
    const uint32_t d = (dst >> shift) & 0xFF;
    out |= std::min<uint32_t>(255, s + (d * keep + 127) / 255) << shift;
  }
  return out;
}

void DrawColor(Framebuffer& frame, const GlyphBitmap& g, int x, int y, const PixelBox& clip) {
  const PixelBox r =
      PixelBox{x, y, x + g.width, y + g.rows}.Intersect(clip).Intersect(frame.Bounds());
  for (int row = r.y0; row < r.y1; ++row) {
    const uint32_t* src = g.color.data() + static_cast<size_t>(row - y) * g.width + (r.x0 - x);
    uint32_t* dst = frame.Row(row) + r.x0;
    for (int i = 0, n = r.Width(); i < n; ++i) {
      if ((src[i] >> 24) != 0) dst[i] = Over(dst[i], src[i]);
    }
  }
}

// Calls `use(bitmap, x, y)` for each glyph of `line` that has pixels, at the top-left pixel
// its bitmap lands on when the line starts at `x` on `baseline`: the one rounding that
// drawing and measuring ink share.
template <class Use>
void ForEachPlacedGlyph(const ShapedLine& line, int x, int baseline, Use use) {
  const int64_t origin_64 = static_cast<int64_t>(x) << 6;
  for (const ShapedGlyph& glyph : line.glyphs) {
    const GlyphBitmap& g = glyph.face->GlyphAt(glyph.index);
    if (g.width <= 0 || g.rows <= 0) continue;
    use(g, RoundPx(origin_64 + glyph.x_64) + g.left, baseline - RoundPx(glyph.y_64) - g.top);
  }
}

}  // namespace

PixelBox LineInk(const ShapedLine& line, int x, int baseline) {
  PixelBox ink;
  ForEachPlacedGlyph(line, x, baseline, [&](const GlyphBitmap& g, int gx, int gy) {
    ink = ink.Union({gx, gy, gx + g.width, gy + g.rows});
  });
  return ink;
}

void DrawShapedLine(Framebuffer& frame, const ShapedLine& line, int x, int baseline, uint32_t ink,
                    const PixelBox& clip) {
  ForEachPlacedGlyph(line, x, baseline, [&](const GlyphBitmap& g, int gx, int gy) {
    if (!g.color.empty()) {
      DrawColor(frame, g, gx, gy, clip);
    } else {
      frame.BlendMask(g.coverage.data(), g.width, g.rows, gx, gy, ink, clip);
    }
  });
}

}  // namespace zel::ui
