// A ribbon read right to left: the layout is worked out as ever and only shown mirrored, so
// every routine that places elements stays as it is; what the ribbon tells the outside about
// places (and the arrows it reads) follows the mirror.
#include "ribbon/ribbon_impl.h"
#include "ui/core/image_element.h"

namespace zel {

void ZelRibbon::Impl::SetRightToLeft(bool right_to_left) {
  // The host's icons read the same either way; only the pieces around them turn.
  elements_.Button_Icon(0).SetMirrorable(false);
  for (int k : elements_.Button_Icon.LoadedIndexes()) {
    elements_.Button_Icon(k).SetMirrorable(false);
  }
  if (right_to_left == GetSurface().Mirrored()) return;
  CloseMenus();
  GetSurface().SetMirrored(right_to_left);
  NotifyAccessible();
}

bool ZelRibbon::Impl::RightToLeft() const { return GetSurface().Mirrored(); }

ui::Key ZelRibbon::Impl::ReadingKey(ui::Key key) const {
  if (!RightToLeft()) return key;
  if (key == ui::Key::kLeft) return ui::Key::kRight;
  if (key == ui::Key::kRight) return ui::Key::kLeft;
  return key;
}

ui::Bounds ZelRibbon::Impl::MenuAnchor(const ui::Bounds& anchor, float menu_width) const {
  if (!RightToLeft()) return anchor;
  // Right edges aligned, as the left ones are left to right.
  return {anchor.Right() - menu_width, anchor.top, menu_width, anchor.height};
}

}  // namespace zel
