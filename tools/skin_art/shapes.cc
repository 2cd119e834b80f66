/*
 * Builds shapes as closures that own copies of their parameters, so a shape can outlive its
 * arguments and be nested in others through Union and Minus.
 */
#include "tools/skin_art/shapes.h"

#include <algorithm>
#include <cmath>

namespace zel::art {

Shape RoundRect(double x, double y, double w, double h, double radius) {
  return [=](double px, double py) {
    if (px < x || py < y || px > x + w || py > y + h) return false;
    // Finds the nearest point of the rectangle shrunk by the radius, so w and h must be at least
    // twice the radius. For a 10 x 10 box with radius 3, (1, 1) clamps to (3, 3) and is inside, as
    // 8 <= 9.
    double cx = std::clamp(px, x + radius, x + w - radius);
    double cy = std::clamp(py, y + radius, y + h - radius);
    double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= radius * radius;
  };
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
  return [=](double px, double py) {
    double dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
  };
}

Shape Polygon(std::vector<Point> points) {
  return [points = std::move(points)](double px, double py) {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      auto [xi, yi] = points[i];
      auto [xj, yj] = points[j];
      // Counts edges crossed to the right of the point. The uneven comparison counts a shared
      // corner once and skips level edges, which would divide by zero.
      if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  };
}

Shape Segment(Point a, Point b, double half) {
  return [=](double px, double py) {
    double vx = b.first - a.first, vy = b.second - a.second;
    double len2 = vx * vx + vy * vy;
    // Equal end points leave t at 0, which makes the stroke a disc.
    double t = len2 > 0 ? ((px - a.first) * vx + (py - a.second) * vy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    double dx = px - (a.first + t * vx), dy = py - (a.second + t * vy);
    return dx * dx + dy * dy <= half * half;
  };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) || b(x, y); };
}

Shape Minus(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && !b(x, y); };
}

}  // namespace zel::art
