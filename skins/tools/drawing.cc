/*
 * Draws the framed boxes that skin pieces are cut from, and small glyphs from text patterns.
 * DrawBox paints from back to front, each shape inset by one more pixel, so what stays visible of
 * the earlier ones is a border and an inner ring around the ramp from InteriorRow. The caps and
 * the centre are then cropped out of the finished box.
 */
#include "skins/tools/drawing.h"

#include <algorithm>

#include "skins/tools/shapes.h"

namespace zel::art {
namespace {

// Interior colour by row: the body ramp above the band, the band ramp in it, with an etched
// line (light over dark) where they meet.
Rgba InteriorRow(const BoxStyle& style, int height, double y) {
  const FrameColors& c = *style.colors;
  int row = static_cast<int>(y);
  // With height 20 and 6 band rows, band_top is 14: row 13 is the light line, row 14 the dark one,
  // and the body ramp runs from 0 at row 2 to 1 at row 12.
  int band_top = height - style.band_rows;
  if (style.band_rows > 0 && row >= band_top) {
    if (row == band_top) return Mix(Sample(c.band, 0), c.border, 0.35);
    // The max keeps a very thin band from dividing by zero.
    double t = static_cast<double>(row - band_top) / std::max(1, style.band_rows - 2);
    return Sample(c.band, t);
  }
  if (style.band_rows > 0 && row == band_top - 1) return c.highlight;
  int body_rows = style.band_rows > 0 ? band_top - 1 : height;
  double t = static_cast<double>(row - 2) / std::max(1, body_rows - 3);
  return Sample(c.body, std::clamp(t, 0.0, 1.0));
}

}  // namespace

Backdrop Plain(Rgba color) {
  return [color](int) { return color; };
}

Canvas DrawBox(int width, int height, const BoxStyle& style, const Backdrop& backdrop) {
  Canvas box(width, height);
  for (int y = 0; y < height; ++y) box.FillRect(0, y, width, 1, backdrop(y));
  double x0 = style.margin, w = width - 2.0 * style.margin;
  // An open bottom makes the shape taller than the canvas, so its lower corners and border fall
  // below the last row: height 20 and radius 3 give 26.
  double h = style.open_bottom ? height + style.radius + 3 : height;
  double r = style.radius;
  const FrameColors& c = *style.colors;
  box.FillShape(RoundRect(x0, 0, w, h, r), c.border);
  if (style.light_top) {
    // The box minus itself moved down one pixel leaves just its top edge, rounded corners
    // included.
    box.FillShape(Minus(RoundRect(x0, 0, w, h, r), RoundRect(x0, 1, w, h, r)), c.highlight);
  }
  box.FillShape(RoundRect(x0 + 1, 1, w - 2, h - 2, std::max(r - 1, 0.5)), [&](double, double y) {
    int row = static_cast<int>(y);
    // The band ramp may be empty, so it is sampled only when the style has band rows.
    bool in_band = style.band_rows > 0 && row >= height - style.band_rows;
    return in_band ? Mix(Sample(c.band, 0), c.highlight, 0.25) : c.highlight;
  });
  box.FillShape(RoundRect(x0 + 2, 2, w - 4, h - 4, std::max(r - 1.5, 0.5)),
                [&](double, double y) { return InteriorRow(style, height, y); });
  return box;
}

// Nothing is clamped here; the rectangle must lie within `src`.
Canvas Crop(const Canvas& src, int x, int y, int width, int height) {
  Canvas out(width, height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) out.At(col, row) = src.At(x + col, y + row);
  }
  return out;
}

Canvas LeftCap(const Canvas& box, int width) { return Crop(box, 0, 0, width, box.Height()); }

Canvas Centre(const Canvas& box, int width) {
  // An odd remainder is rounded down: 5 columns of a 30 wide box start at 12.
  return Crop(box, (box.Width() - width) / 2, 0, width, box.Height());
}

Canvas RightCap(const Canvas& box, int width) {
  return Crop(box, box.Width() - width, 0, width, box.Height());
}

void Pattern(Canvas& canvas, int x, int y, std::initializer_list<std::string_view> rows, Rgba color,
             Rgba shade) {
  int row = 0;
  for (std::string_view line : rows) {
    for (int col = 0; col < static_cast<int>(line.size()); ++col) {
      int px = x + col, py = y + row;
      // Cells outside the canvas are skipped, and characters other than 'x' and 'o' leave the
      // pixel as it was.
      if (px < 0 || py < 0 || px >= canvas.Width() || py >= canvas.Height()) continue;
      if (line[col] == 'x') canvas.At(px, py) = color;
      if (line[col] == 'o') canvas.At(px, py) = shade;
    }
    ++row;
  }
}

const FrameColors& ButtonHoverColors() {
  // A static, so a BoxStyle can keep its address. The band is empty, which suits only boxes
  // without band rows.
  static const FrameColors colors{
      {{0, Hex(0xFFFBE6)}, {0.38, Hex(0xFFEDB3)}, {0.42, Hex(0xFFDF82)}, {1, Hex(0xFFEEB8)}},
      {},
      Hex(0xD9C48A),
      Hex(0xFFFFF6)};
  return colors;
}

const FrameColors& ButtonPressedColors() {
  // Here the highlight is darker than the top of the body, so the inner ring reads as a shadow.
  static const FrameColors colors{
      {{0, Hex(0xF4C57A)}, {0.38, Hex(0xF8D08A)}, {0.42, Hex(0xF6B552)}, {1, Hex(0xFCDC92)}},
      {},
      Hex(0x9C7E4A),
      Hex(0xE3A652)};
  return colors;
}

}  // namespace zel::art
