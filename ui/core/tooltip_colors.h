// The colours a control asks its tooltips to be drawn in. A control with a theme gives its
// own (UserControl::TipColors); the window draws the box, its shadow and its lines in them.
#pragma once

#include "ui/data/color.h"

namespace zel::ui {

struct TooltipColors {
  Color top;  // the fill at the box's top edge, shading to `bottom`
  Color bottom;
  Color border;
  Color text;        // a plain tip's text and a rich tip's title
  Color secondary;   // a rich tip's description
  int shadow_alpha;  // how dark the shadow is next to the box, out of 255
};

// Neutral light colours, for a control that gives none.
inline constexpr TooltipColors kPlainTooltipColors{Rgb(0xFF, 0xFF, 0xFF), Rgb(0xE9, 0xEB, 0xEF),
                                                   Rgb(0x76, 0x76, 0x76), Rgb(0x33, 0x33, 0x33),
                                                   Rgb(0x55, 0x55, 0x55), 60};

}  // namespace zel::ui
