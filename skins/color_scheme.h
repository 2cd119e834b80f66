// The dark colour scheme's side of the catalogue: each theme's colours and frame tones drawn
// dark, the system colours as a dark desktop shows them, and the resource type of the
// theme's dark pieces.
#pragma once

#include <cstdint>
#include <string>

#include "skins/catalogue.h"
#include "skins/state_tones.h"
#include "ui/data/color.h"
#include "zelribbon/color_scheme.h"

namespace zel::skins {

using ::zel::ColorScheme;

// Window text and window background as a dark desktop shows them; every other colour, and
// every colour in the light scheme, passes unchanged.
ui::Color InScheme(ui::Color color, ColorScheme scheme);

// The theme's six colours and frame tones in `scheme`; the light scheme's are ColorsOf and
// StateTonesOf. A colour may be a system colour, which InScheme resolves. Raise
// ui::kErrSubscriptOutOfRange for a value that is no theme.
const ThemeColors& ColorsOf(int16_t theme, ColorScheme scheme);
const StateTones& StateTonesOf(int16_t theme, ColorScheme scheme);

// "BLACK_DARK", "BLUE_DARK", "SILVER_DARK": where the theme's dark pieces are found, beside
// the light sets ("" for a value that is no theme).
std::string DarkTypeName(int16_t theme);

}  // namespace zel::skins
