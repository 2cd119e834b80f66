// The definitions are public; see the header included.
#pragma once

#include <string_view>

#include "zelribbon/picture.h"

namespace zel::ui {

// The densities a file name may state: a denser drawing than 4x is no use to a ribbon, and a
// far smaller one would be enlarged into a huge picture.
inline constexpr double kMinNamedDensity = 1;
inline constexpr double kMaxNamedDensity = 4;

// Any positive density a file name states ("icon@0.5x.png" 0.5), or 0 for none, so a caller can
// say why a name outside 1 to 4 was taken as 1x.
double StatedDensity(std::string_view path);

}  // namespace zel::ui
