// Pointer input as the window backends deliver it and the surface dispatches it.
#pragma once

#include <cstdint>

#include "zelribbon/mouse_button.h"

namespace zel::ui {

enum class InputType : uint8_t { kMove, kDown, kUp, kLeave };

// One queued input event; x and y are pixels relative to the control's top-left corner.
struct InputEvent {
  InputType type = InputType::kMove;
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::kNone;
};

// What a mouse handler receives besides the element index; x and y in twips.
struct MouseArgs {
  MouseButton button = MouseButton::kNone;
  int shift = 0;
  float x = 0;
  float y = 0;
};

}  // namespace zel::ui
