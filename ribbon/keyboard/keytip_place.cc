#include "ribbon/keyboard/keytip_place.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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

// In the row of badges `h` high at `top`, the left edge on the pixel grid nearest to `wanted`
// that keeps a badge `w` wide inside `item` and `within` and clear of every `taken`, if any.
std::optional<float> NearestFreeLeft(const std::vector<ui::Bounds>& taken, const ui::Bounds& within,
                                     const ui::Bounds& item, float top, float w, float h,
                                     float wanted) {
  if (top < within.top || top + h > within.Bottom()) return std::nullopt;
  const float first = SnappedUp(std::max(item.left, within.left));
  const float last = std::min(item.Right(), within.Right()) - w;
  // The left edges each obstacle in the row rules out: (its left - w, its right).
  std::vector<std::pair<float, float>> out;
  for (const ui::Bounds& t : taken) {
    if (t.top < top + h && top < t.Bottom()) out.push_back({t.left - w, t.Right()});
  }
  std::sort(out.begin(), out.end());
  std::optional<float> best;
  auto consider = [&](float from, float to) {  // a free stretch of left edges, inclusive
    from = SnappedUp(std::max(from, first));
    to = std::floor(std::min(to, last) / kStep) * kStep;
    if (from > to) return;
    const float x = std::clamp(Snapped(wanted), from, to);
    if (!best || std::abs(x - wanted) < std::abs(*best - wanted)) best = x;
  };
  float from = first;
  for (const auto& [a, b] : out) {
    // Left edges up to and including `a` are free; from `b` on they may be again.
    if (a >= from) consider(from, a);
    from = std::max(from, b);
  }
  consider(from, last);
  return best;
}

}  // namespace

ui::Bounds PlaceBadge(const ui::Bounds& item, const ui::Bounds& size,
                      const std::vector<ui::Bounds>& taken, const ui::Bounds& within) {
  const float w = size.width, h = size.height;
  // An item at the foot of the control (a launcher) has its badge lifted into it.
  const ui::Bounds wanted{Snapped(item.left + (item.width - w) / 2),
                          Snapped(std::min(item.Bottom() - h / 2, within.Bottom() - h)), w, h};
  // Only what lies where the badge may go can stand in its way.
  const ui::Bounds reach{item.left - w, item.top - h, item.width + 2 * w,
                         within.Bottom() - item.top + h};
  std::vector<ui::Bounds> near;
  for (const ui::Bounds& t : taken) {
    if (Overlaps(t, reach)) near.push_back(t);
  }
  if (Free(wanted, near, within)) return wanted;
  // From the bottom row up, each row farther from the wanted place than the one below it.
  ui::Bounds best = wanted;
  float best_d = std::numeric_limits<float>::max();
  for (float top = std::floor((item.Bottom() - h) / kStep) * kStep; top >= item.top; top -= kStep) {
    const float dy = wanted.top - top;
    if (dy * dy >= best_d) break;
    const std::optional<float> left = NearestFreeLeft(near, within, item, top, w, h, wanted.left);
    if (!left) continue;
    const ui::Bounds r{*left, top, w, h};
    if (const float d = Distance2(r, wanted); d < best_d) {
      best = r;
      best_d = d;
    }
  }
  if (best_d != std::numeric_limits<float>::max()) return best;
  // No room in the item: lower, where the item's own caption ends.
  for (ui::Bounds r = wanted; r.Bottom() <= within.Bottom(); r.top += kStep) {
    if (Free(r, near, within)) return r;
  }
  return wanted;
}

}  // namespace zel
