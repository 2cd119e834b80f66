// The colours of the tooltips over a ribbon, per theme: a light box shaded towards the theme's
// tint, a border a little darker than it, and text that keeps 4.5:1 or more over every row of
// the fill. One table, so that another colour scheme is one more table beside it.
#pragma once

#include <cstdint>

#include "ui/core/tooltip_colors.h"
#include "zelribbon/color_scheme.h"

namespace zel::skins {

// A value that is no theme gets theme 0's, as the control shows theme 0 for it: a tooltip is
// drawn in the middle of a repaint, where nothing may raise.
const ui::TooltipColors& TooltipColorsOf(int16_t theme, ColorScheme scheme = ColorScheme::kLight);

}  // namespace zel::skins
