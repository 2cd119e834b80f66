// Qt's mouse buttons as the ribbon's, for the widget and its popups alike.
#pragma once

#include <Qt>

#include "zelribbon/mouse_button.h"

namespace zel::qt {

// A button the ribbon has no name for is kNone, which it ignores.
inline MouseButton RibbonButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::kLeft;
    case Qt::RightButton:
      return MouseButton::kRight;
    case Qt::MiddleButton:
      return MouseButton::kMiddle;
    default:
      return MouseButton::kNone;
  }
}

}  // namespace zel::qt
