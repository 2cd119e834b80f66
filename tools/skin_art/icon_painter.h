// Draws on a 24-unit grid whatever the icon's pixel size, so one design serves 24, 32 and 48.
#pragma once

#include <vector>

#include "tools/skin_art/canvas.h"
#include "tools/skin_art/shapes.h"

namespace zel::art {

class IconPainter {
 public:
  explicit IconPainter(int size) : canvas_(size, size), unit_(size / 24.0) {}

  Canvas& canvas() { return canvas_; }
  // One outline pixel in grid units.
  double Px() const { return 1.0 / unit_; }

  Shape Rect(double x, double y, double w, double h, double r = 0.01) const;
  Shape Oval(double cx, double cy, double rx, double ry) const;
  Shape Poly(std::vector<Point> grid_points) const;
  Shape Line(Point a, Point b, double width) const;

  void Fill(const Shape& shape, Rgba color) { canvas_.FillShape(shape, color); }
  // A rounded box with a one-pixel outline.
  void Box(double x, double y, double w, double h, double r, Rgba outline, Rgba fill);

 private:
  Canvas canvas_;
  double unit_;
};

}  // namespace zel::art
