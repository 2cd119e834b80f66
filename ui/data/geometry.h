// Geometry is in twips (1/1440 inch), float, relative to the control's top-left corner.
#pragma once

#include "zelribbon/bounds.h"

namespace zel::ui {

inline constexpr float kTwipsPerPixel = 15.0f;

}  // namespace zel::ui
