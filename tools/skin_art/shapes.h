// Point-in-shape tests for Canvas::FillShape, in pixel coordinates (pixel (0, 0) spans 0..1).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zel::art {

using Shape = std::function<bool(double, double)>;
using Point = std::pair<double, double>;

Shape RoundRect(double x, double y, double w, double h, double radius);
Shape Ellipse(double cx, double cy, double rx, double ry);
// Even-odd rule, so a polygon may also describe a ring.
Shape Polygon(std::vector<Point> points);
// A stroke of half-width `half` around the segment, with round ends.
Shape Segment(Point a, Point b, double half);
Shape Union(Shape a, Shape b);
Shape Minus(Shape a, Shape b);

}  // namespace zel::art
