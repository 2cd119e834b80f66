// What a ribbon that collapses its groups to fit keeps: the pictures the host gave its
// groups, the blocks collapsed by the last layout and the elements that show them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/image_element.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"
#include "ui/pictures/picture.h"

namespace zel {

// The large button a collapsed block shows in its place, one index per collapsed block: the
// block's frame at rest, the button's hover frame, its icon, caption and mark, and the hit area
// on top. Made only once collapsing is turned on, so a ribbon that never collapses keeps the
// families it always had.
struct CollapsedButtons {
  explicit CollapsedButtons(ui::Surface& surface);

  // Bottom to top.
  ui::ImageFamily left;
  ui::ImageFamily center;
  ui::ImageFamily right;
  ui::ImageFamily left_over;
  ui::ImageFamily center_over;
  ui::ImageFamily right_over;
  ui::ImageFamily icon;
  ui::LabelFamily caption;
  ui::ImageFamily mark;
  ui::LabelFamily hit;

  // Every family above, bottom first.
  std::vector<ui::FamilyBase*> All();
};

// One block shown as a large button.
struct CollapsedBlock {
  int block = 0;         // the panel's block index
  std::string category;  // its ID
  std::string caption;
};

struct CollapseState {
  bool on = false;
  std::map<std::string, ui::PicturePtr, std::less<>> pictures;  // by category ID
  // Left to right, as the last layout collapsed them.
  std::vector<CollapsedBlock> collapsed;
  int lit = -1;      // the collapsed button under the pointer, by position in `collapsed`
  int keys_in = -1;  // the group the keyboard opened and now reaches into, by position
  std::unique_ptr<CollapsedButtons> buttons;
};

// How far a collapsed block's own elements are moved down, out of the control, where the
// ribbon's routines keep them up to date for its group popup to show.
inline constexpr float kParkedDrop = 16384;

}  // namespace zel
