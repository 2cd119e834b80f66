// A rectangle in twips (1/1440 inch, 15 to a pixel at scale 1), relative to the control's
// top-left corner, y down.
#pragma once

namespace zel::ui {

struct Bounds {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;

  float Right() const { return left + width; }
  float Bottom() const { return top + height; }
  // Half-open: [left, left + width) x [top, top + height).
  bool Contains(float x, float y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
  bool operator==(const Bounds&) const = default;
};

}  // namespace zel::ui

namespace zel {
using ui::Bounds;
}  // namespace zel
