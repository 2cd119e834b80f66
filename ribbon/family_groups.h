// The families that make up one tab, one category block or one button, declared once in the
// orders the builders walk them. Member k of every family in a group belongs to the same
// object; each operation is attempted family by family, so one that fails leaves the rest done.
#pragma once

#include <initializer_list>
#include <vector>

#include "ribbon/build/attempt.h"
#include "ribbon/elements.h"
#include "ui/core/element_family.h"

namespace zel {

class FamilyGroup {
 public:
  FamilyGroup(std::initializer_list<ui::FamilyBase*> families) : families_(families) {}

  // Runs `op` on member k of each family, in order, each on its own.
  template <class Op>
  void Each(int k, Op&& op) const {
    for (ui::FamilyBase* family : families_) Attempt([&] { op(family->At(k)); });
  }

  void Load(int k) const;
  // Members first to last of every family, index by index, each index in the group's order.
  void UnloadRange(int first, int last) const;
  void SetVisible(int k, bool visible) const;
  void SetTop(int k, float top) const;
  // Brings member k of each family to the front, so the last family ends on top.
  void BringToFront(int k) const;
  // Family by family: hides member k, then brings it to the front.
  void HideAndBringToFront(int k) const;

 private:
  std::vector<ui::FamilyBase*> families_;
};

// The eight tab families.
struct TabGroups {
  FamilyGroup all;            // the order tabs are loaded and unloaded in
  FamilyGroup strip_top;      // the pieces and the hit area that sit on the strip's top edge
  FamilyGroup selected_look;  // shown only on the selected tab
  FamilyGroup hover_look;     // shown while the pointer is over a tab that is not selected
  FamilyGroup stacking;       // bottom to top: selected look, hover look, caption, hit area
};

// The eleven category families.
struct CategoryGroups {
  FamilyGroup all;                // the order blocks are loaded and unloaded in
  FamilyGroup cap_top;            // the caps, centres and hit area, whose templates set the top
  FamilyGroup shown;              // what every block shows at rest
  FamilyGroup stacking;           // bottom to top: frame at rest, lit frame, caption, hit area
  FamilyGroup lit_frame;          // shown while the pointer is over the block
  FamilyGroup launcher_lit;       // the launcher's two looks that follow the pointer
  FamilyGroup launcher_stacking;  // bottom to top, above the block's hit area
};

// The eleven button families.
struct ButtonGroups {
  FamilyGroup all;     // the order buttons are loaded and unloaded in
  FamilyGroup frames;  // the hover and the pressed frame, which share the button's top
  // The templates a panel build hides before its blocks; the pressed frame and the marks are
  // left to the final pass.
  FamilyGroup hidden_before_build;
  FamilyGroup frame_stacking;    // bottom to top
  FamilyGroup content_stacking;  // bottom to top, above the frames, the hit area last
  FamilyGroup hover_frame;       // left, centre, right
  FamilyGroup pressed_frame;     // left, centre, right; also the checked frame
};

struct RibbonGroups {
  explicit RibbonGroups(RibbonElements& elements);

  TabGroups tab;
  CategoryGroups category;
  ButtonGroups button;
};

}  // namespace zel
