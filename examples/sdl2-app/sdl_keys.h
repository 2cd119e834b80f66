// SDL's keys as the ribbon's: the ribbon knows letters, digits, the keys that move its focus
// and the modifiers, and needs nothing else.
#pragma once

#include <SDL.h>
#include <zelribbon/zelribbon.h>

// kNone for a key the ribbon has no use for.
zel::Key RibbonKey(SDL_Keycode key);
zel::KeyModifiers RibbonModifiers(Uint16 mod);
