// Where a KeyTip badge goes: centred on the lower edge of its item, unless that covers ink
// (a caption, a drop-down mark) or another badge; then the free place nearest to it inside
// the item's hit area, and failing that the nearest one below it.
#pragma once

#include <vector>

#include "ui/data/geometry.h"

namespace zel {

// `size` gives the badge's width and height; `taken` what it must not overlap; `within`
// what it must stay inside (the control). Twips.
ui::Bounds PlaceBadge(const ui::Bounds& item, const ui::Bounds& size,
                      const std::vector<ui::Bounds>& taken, const ui::Bounds& within);

}  // namespace zel
