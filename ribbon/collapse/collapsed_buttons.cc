// The families of the large buttons collapsed blocks show, made in front of the panel's.
#include "ribbon/collapse/collapse_state.h"

namespace zel {

CollapsedButtons::CollapsedButtons(ui::Surface& surface)
    : left(surface, "Collapsed_left"),
      center(surface, "Collapsed_center"),
      right(surface, "Collapsed_right"),
      left_over(surface, "Collapsed_left_over"),
      center_over(surface, "Collapsed_center_over"),
      right_over(surface, "Collapsed_right_over"),
      icon(surface, "Collapsed_icon"),
      caption(surface, "Collapsed_caption"),
      mark(surface, "Collapsed_mark"),
      hit(surface, "Collapsed_mouse") {
  for (ui::FamilyBase* family : All()) family->At(0).SetVisible(false);
}

std::vector<ui::FamilyBase*> CollapsedButtons::All() {
  return {&left,       &center, &right,   &left_over, &center_over,
          &right_over, &icon,   &caption, &mark,      &hit};
}

}  // namespace zel
