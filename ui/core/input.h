// Pointer and key input as the window backends deliver it and the surface dispatches it.
#pragma once

#include <cstdint>

#include "ui/core/key.h"
#include "zelribbon/mouse_button.h"

namespace zel::ui {

enum class InputType : uint8_t { kMove, kDown, kUp, kLeave, kKeyDown, kKeyUp };

// One queued input event; x and y are pixels relative to the control's top-left corner.
// Key events carry the key instead and no position.
struct InputEvent {
  InputType type = InputType::kMove;
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::kNone;
  Key key = Key::kNone;
  KeyModifiers modifiers = KeyModifiers::kNone;
};

// What a key handler receives.
struct KeyArgs {
  Key key = Key::kNone;
  KeyModifiers modifiers = KeyModifiers::kNone;
  bool down = true;  // false for a release
};

// What a mouse handler receives besides the element index; x and y in twips.
struct MouseArgs {
  MouseButton button = MouseButton::kNone;
  int shift = 0;
  float x = 0;
  float y = 0;
};

}  // namespace zel::ui
