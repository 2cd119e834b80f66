/*
 * Gathers areas as given, unmerged; the 65th turns the set into a full repaint, which absorbs
 * later ones until Clear.
 */
#include "ui/core/dirty_area_set.h"

namespace zel::ui {

void DirtyAreaSet::Add(const Bounds& area) {
  if (full_ || area.width <= 0 || area.height <= 0) return;
  if (areas_.size() >= kMaxAreas) {
    AddAll();
    return;
  }
  areas_.push_back(area);
}

void DirtyAreaSet::AddAll() {
  full_ = true;
  areas_.clear();
}

void DirtyAreaSet::Clear() {
  full_ = false;
  areas_.clear();
}

}  // namespace zel::ui
