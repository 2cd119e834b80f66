/*
 * Mirrors the ribbon to match the widget, calling SetRightToLeft only when the two directions
 * differ.
 */
#include "adapters/qt/layout_direction.h"

namespace zel::qt {

void FollowLayoutDirection(const QWidget& widget, EmbeddedRibbon& ribbon) {
  const bool right_to_left = widget.layoutDirection() == Qt::RightToLeft;
  if (right_to_left != ribbon.RightToLeft()) ribbon.SetRightToLeft(right_to_left);
}

}  // namespace zel::qt
