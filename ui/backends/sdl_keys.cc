#include "ui/backends/sdl_keys.h"

#include "zelribbon/sdl/keys.h"

namespace zel::ui {

// The same table a program with its own SDL window uses, so that the tools' window and an
// embedding application read the keyboard alike.
Key KeyOfSdl(int32_t code) { return sdl::KeyOf(static_cast<SDL_Keycode>(code)); }

KeyModifiers ModifiersOfSdl(uint16_t mod) { return sdl::ModifiersOf(static_cast<Uint16>(mod)); }

}  // namespace zel::ui
