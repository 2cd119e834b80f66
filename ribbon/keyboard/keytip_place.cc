#include "ribbon/keyboard/keytip_place.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel {
namespace {

// Candidate places lie on the 1x pixel grid.
constexpr float kStep = ui::kTwipsPerPixel;

bool Overlaps(const ui::Bounds& a, const ui::Bounds& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

bool Inside(const ui::Bounds& inner, const ui::Bounds& outer) {
  return inner.left >= outer.left && inner.Right() <= outer.Right() && inner.top >= outer.top &&
         inner.Bottom() <= outer.Bottom();
}

bool Free(const ui::Bounds& r, const std::vector<ui::Bounds>& taken, const ui::Bounds& within) {
  if (!Inside(r, within)) return false;
  return std::none_of(taken.begin(), taken.end(),
                      [&](const ui::Bounds& t) { return Overlaps(r, t); });
}

// Whole 1x pixels, so a badge's edges are crisp at every whole scale.
float Snapped(float twips) { return std::round(twips / kStep) * kStep; }
float SnappedUp(float twips) { return std::ceil(twips / kStep) * kStep; }

float Distance2(const ui::Bounds& a, const ui::Bounds& b) {
  const float dx = a.left - b.left, dy = a.top - b.top;
  return dx * dx + dy * dy;
}

}  // namespace

ui::Bounds PlaceBadge(const ui::Bounds& item, const ui::Bounds& size,
                      const std::vector<ui::Bounds>& taken, const ui::Bounds& within) {
  const float w = size.width, h = size.height;
  // An item at the foot of the control (a launcher) has its badge lifted into it.
  const ui::Bounds wanted{Snapped(item.left + (item.width - w) / 2),
                          Snapped(std::min(item.Bottom() - h / 2, within.Bottom() - h)), w, h};
  if (Free(wanted, taken, within)) return wanted;
  ui::Bounds best = wanted;
  float best_d = std::numeric_limits<float>::max();
  for (float top = SnappedUp(item.top); top + h <= item.Bottom(); top += kStep) {
    for (float left = SnappedUp(item.left); left + w <= item.Right(); left += kStep) {
      const ui::Bounds r{left, top, w, h};
      const float d = Distance2(r, wanted);
      if (d < best_d && Free(r, taken, within)) {
        best = r;
        best_d = d;
      }
    }
  }
  if (best_d != std::numeric_limits<float>::max()) return best;
  // No room in the item: lower, where the item's own caption ends.
  for (ui::Bounds r = wanted; r.Bottom() <= within.Bottom(); r.top += kStep) {
    if (Free(r, taken, within)) return r;
  }
  return wanted;
}

}  // namespace zel
