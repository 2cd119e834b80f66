/*
 * Translates SDL key codes and modifier bits into the ribbon's own values, keeping no state
 * between calls.
 */
#include "sdl_keys.h"

zel::Key RibbonKey(SDL_Keycode key) {
  using zel::Key;
  // Letters, digits and function keys are mapped by their distance from the first of the run:
  // SDLK_c is 2 past SDLK_a and gives kA + 2. This needs the ribbon's values to run in the same
  // order without gaps.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(int(Key::kA) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(int(Key::k0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<Key>(int(Key::kF1) + (key - SDLK_F1));
  switch (key) {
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

// Each mask covers the left and the right key, so either one counts; other bits, such as caps
// lock, are dropped.
zel::KeyModifiers RibbonModifiers(Uint16 mod) {
  zel::KeyModifiers held = zel::KeyModifiers::kNone;
  if (mod & KMOD_SHIFT) held = held | zel::KeyModifiers::kShift;
  if (mod & KMOD_CTRL) held = held | zel::KeyModifiers::kControl;
  if (mod & KMOD_ALT) held = held | zel::KeyModifiers::kAlt;
  return held;
}
