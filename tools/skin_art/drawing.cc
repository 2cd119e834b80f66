/*
 * Draws a box in layers: the backdrop row by row, then the whole outline shape, then a smaller
 * interior over it, so the border is what the interior leaves showing. The cap and centre
 * functions cut pieces from that finished picture. Glyphs take one of two paths: a set pattern of
 * whole pixels at 1x, or a shape scaled up at other densities.
 */
#include "tools/skin_art/drawing.h"

#include <algorithm>

namespace zel::art {
namespace {

bool InBand(const Grid& grid, const BoxStyle& style, int height, double pixel_y) {
  return style.band_rows > 0 && pixel_y >= grid.Snap(height - style.band_rows);
}

}  // namespace

Backdrop Plain(Rgba color) {
  return [color](int) { return color; };
}

Canvas DrawBox(const Grid& grid, int width, int height, const BoxStyle& style,
               const Backdrop& backdrop) {
  int w = grid.Snap(width), h = grid.Snap(height), line = grid.Line();
  Canvas box(w, h);
  for (int y = 0; y < h; ++y) box.FillRect(0, y, w, 1, backdrop(y));
  double x0 = grid.Snap(style.left), x1 = w - grid.Snap(style.right);
  double y0 = grid.Snap(style.top);
  double r = grid.Scale(style.radius);
  // An open box ends a radius and a line below the picture, so its rounded corners and bottom
  // border fall wholly outside.
  double y1 = style.open_bottom ? h + r + line : h - grid.Snap(style.bottom);
  // The style's colours default to null and must be set before this call.
  const BoxColors& c = *style.colors;
  box.FillShape(RoundRect(x0, y0, x1 - x0, y1 - y0, r), [&](double, double y) {
    return InBand(grid, style, height, y) ? c.band_border.value_or(c.border) : c.border;
  });
  // Taking the line off the radius too keeps both corner arcs on one centre.
  box.FillShape(RoundRect(x0 + line, y0 + line, x1 - x0 - 2 * line, y1 - y0 - 2 * line,
                          std::max(r - line, 0.5)),
                [&](double, double y) {
                  return InBand(grid, style, height, y) ? c.band.value_or(c.fill) : c.fill;
                });
  return box;
}

Canvas Crop(const Canvas& src, int x, int y, int width, int height) {
  Canvas out(width, height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) out.At(col, row) = src.At(x + col, y + row);
  }
  return out;
}

Canvas LeftCap(const Grid& grid, const Canvas& box, int width) {
  return Crop(box, 0, 0, grid.Snap(width), box.Height());
}

Canvas Centre(const Grid& grid, const Canvas& box, int width) {
  int w = grid.Snap(width);
  // An odd remainder puts the cut half a pixel left.
  return Crop(box, (box.Width() - w) / 2, 0, w, box.Height());
}

Canvas RightCap(const Grid& grid, const Canvas& box, int width) {
  int w = grid.Snap(width);
  return Crop(box, box.Width() - w, 0, w, box.Height());
}

void Pattern(Canvas& canvas, int x, int y, std::initializer_list<std::string_view> rows,
             Rgba color) {
  int row = 0;
  for (std::string_view line : rows) {
    for (int col = 0; col < static_cast<int>(line.size()); ++col) {
      int px = x + col, py = y + row;
      if (px < 0 || py < 0 || px >= canvas.Width() || py >= canvas.Height()) continue;
      if (line[col] == 'x') canvas.At(px, py) = color;
    }
    ++row;
  }
}

void FillDesign(Canvas& canvas, const Grid& grid, const Shape& shape_1x, Rgba color) {
  double d = grid.Density();
  // Pixel positions are divided back to 1x, so the shape's edges are not snapped.
  canvas.FillShape([&](double x, double y) { return shape_1x(x / d, y / d); }, color);
}

void DropArrow(Canvas& canvas, const Grid& grid, int x, int y, Rgba color) {
  if (grid.Density() == 1.0) {
    Pattern(canvas, x, y, {"xxxxx", " xxx ", "  x  "}, color);
    return;
  }
  FillDesign(canvas, grid, Polygon({{x, y + 0.1}, {x + 5.0, y + 0.1}, {x + 2.5, y + 3.2}}), color);
}

}  // namespace zel::art
