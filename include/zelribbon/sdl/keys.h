// SDL2's keys as the ribbon's, for a program that has an SDL window and forwards its key
// events to an EmbeddedRibbon: the ribbon knows letters, digits, the keys that move its focus
// and the modifiers, and needs nothing else. Only SDL's constants and types are used, so a
// program that loads SDL at run time can include it too.
#pragma once

#if __has_include(<SDL.h>)
#include <SDL.h>
#else
#include <SDL2/SDL.h>
#endif

#include "zelribbon/key.h"

namespace zel::sdl {

// kNone for a key the ribbon has no use for. Letters, digits and F1 to F12 are consecutive
// in SDL's key codes as in zel::Key.
inline Key KeyOf(SDL_Keycode code) {
  const auto offset = [](Key first, SDL_Keycode n) {
    return static_cast<Key>(static_cast<int>(first) + static_cast<int>(n));
  };
  if (code >= SDLK_a && code <= SDLK_z) return offset(Key::kA, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return offset(Key::k0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return offset(Key::kF1, code - SDLK_F1);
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

// Shift, Control and Alt on either side; the lock keys and the rest are left out.
inline KeyModifiers ModifiersOf(Uint16 mod) {
  KeyModifiers held = KeyModifiers::kNone;
  if (mod & KMOD_SHIFT) held = held | KeyModifiers::kShift;
  if (mod & KMOD_CTRL) held = held | KeyModifiers::kControl;
  if (mod & KMOD_ALT) held = held | KeyModifiers::kAlt;
  return held;
}

inline Key KeyOf(const SDL_KeyboardEvent& event) { return KeyOf(event.keysym.sym); }
inline KeyModifiers ModifiersOf(const SDL_KeyboardEvent& event) {
  return ModifiersOf(event.keysym.mod);
}

}  // namespace zel::sdl
