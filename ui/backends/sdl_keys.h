// SDL's key codes and modifier bits as the toolkit's keys. Kept apart from the window so that
// the table can be checked without a display.
#pragma once

#include <cstdint>

#include "ui/core/key.h"

namespace zel::ui {

// kNone for a key the toolkit does not name.
Key KeyOfSdl(int32_t sdl_keycode);
KeyModifiers ModifiersOfSdl(uint16_t sdl_keymod);

}  // namespace zel::ui
