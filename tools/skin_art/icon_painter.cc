/*
 * Turns grid units into pixels while building each shape, so a returned shape is already in pixels
 * and suits only a canvas of this size.
 */
#include "tools/skin_art/icon_painter.h"

#include <algorithm>

namespace zel::art {

Shape IconPainter::Rect(double x, double y, double w, double h, double r) const {
  return RoundRect(x * unit_, y * unit_, w * unit_, h * unit_, std::max(r, 0.01) * unit_);
}

Shape IconPainter::Oval(double cx, double cy, double rx, double ry) const {
  return Ellipse(cx * unit_, cy * unit_, rx * unit_, ry * unit_);
}

Shape IconPainter::Poly(std::vector<Point> grid_points) const {
  for (auto& [x, y] : grid_points) {
    x *= unit_;
    y *= unit_;
  }
  return Polygon(std::move(grid_points));
}

Shape IconPainter::Line(Point a, Point b, double width) const {
  // Segment takes half the thickness.
  return Segment({a.first * unit_, a.second * unit_}, {b.first * unit_, b.second * unit_},
                 width * unit_ / 2);
}

void IconPainter::Box(double x, double y, double w, double h, double r, Rgba outline, Rgba fill) {
  double p = Px();
  Fill(Rect(x, y, w, h, r), outline);
  // At size 48 a pixel is 0.5 units, so the fill is inset by 0.5 on each side.
  Fill(Rect(x + p, y + p, w - 2 * p, h - 2 * p, std::max(r - p, 0.01)), fill);
}

}  // namespace zel::art
