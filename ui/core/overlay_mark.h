// Marks a control asks to have drawn over its rendered elements, as the tooltip is: KeyTip
// badges and a keyboard focus ring. They are no elements, so they change no family, member
// or z-order, and they cannot be hit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/data/color.h"
#include "ui/data/geometry.h"

namespace zel::ui {

enum class OverlayKind : uint8_t {
  kBadge,  // a small box with a text, centred on the middle of `area` and at least as large
  kRing,   // a frame just inside `area`: two lines of ink, one of paper inside them
};

struct OverlayMark {
  OverlayKind kind = OverlayKind::kBadge;
  Bounds area;  // twips, in the control's coordinates
  std::string text;
  Color ink = 0;    // text and outer line
  Color paper = 0;  // fill of a badge, inner gap of a ring
  bool operator==(const OverlayMark&) const = default;
};

using OverlayMarks = std::vector<OverlayMark>;

}  // namespace zel::ui
