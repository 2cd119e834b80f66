// The colours a button's frame shows in each of its states, per theme. The frames are drawn
// in greys and shared by the three sets; the tone gives them the theme's accent. Every fill
// keeps the theme's button caption at 4.5:1 or more, and each state is darker than the one it
// follows: hover, checked, checked and hovered, pressed, checked and pressed.
#pragma once

#include <cstdint>

#include "ui/core/image_element.h"

namespace zel::skins {

struct StateTones {
  ui::Tone hover;
  ui::Tone pressed;
  ui::Tone checked;
  ui::Tone checked_hover;
  ui::Tone checked_pressed;
};

// Raises ui::kErrSubscriptOutOfRange for a value that is no theme.
const StateTones& StateTonesOf(int16_t theme);

}  // namespace zel::skins
