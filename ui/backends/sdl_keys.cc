/*
 * Maps SDL key codes and modifier bits to the toolkit's own by value alone, without calling SDL.
 * KeyOfSdl converts letters, digits and function keys by their distance from the first of the run
 * and leaves other codes to a switch; SdlWindow drops a key that comes back as kNone.
 */
#include "ui/backends/sdl_keys.h"

#include <SDL.h>

namespace zel::ui {
namespace {

// Relies on Key listing each run in SDL's order without gaps: SDLK_c is 2 past SDLK_a, so it
// becomes kA + 2.
Key Offset(Key first, int n) { return static_cast<Key>(static_cast<int>(first) + n); }

Key NamedKeyOfSdl(int32_t code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kReturn;
    case SDLK_SPACE:
      return Key::kSpace;
    case SDLK_ESCAPE:
      return Key::kEscape;
    case SDLK_TAB:
      return Key::kTab;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_UP:
      return Key::kUp;
    case SDLK_DOWN:
      return Key::kDown;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_END:
      return Key::kEnd;
    case SDLK_LALT:
    case SDLK_RALT:
      return Key::kAlt;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Key::kShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::kControl;
    default:
      return Key::kNone;
  }
}

}  // namespace

Key KeyOfSdl(int32_t code) {
  if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::kA, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::k0, code - SDLK_0);
  // F1-F12 are consecutive in SDL's key codes.
  if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::kF1, code - SDLK_F1);
  return NamedKeyOfSdl(code);
}

KeyModifiers ModifiersOfSdl(uint16_t mod) {
  KeyModifiers m = KeyModifiers::kNone;
  // Each KMOD mask covers the left and the right key, so either sets the flag.
  if (mod & KMOD_SHIFT) m = m | KeyModifiers::kShift;
  if (mod & KMOD_CTRL) m = m | KeyModifiers::kControl;
  if (mod & KMOD_ALT) m = m | KeyModifiers::kAlt;
  return m;
}

}  // namespace zel::ui
