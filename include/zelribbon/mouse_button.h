// The pointer buttons a host forwards.
#pragma once

#include <cstdint>

namespace zel::ui {

// Values are bits, so that the buttons held at once fit one byte.
enum class MouseButton : uint8_t { kNone = 0, kLeft = 1, kRight = 2, kMiddle = 4 };

}  // namespace zel::ui

namespace zel {
using ui::MouseButton;
}  // namespace zel
