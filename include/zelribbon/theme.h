// The three themes by name, as SetTheme, the saved "Theme" property and Theme() number them.
#pragma once

#include <cstdint>

namespace zel {

inline constexpr int16_t kThemeBlack = 0;
inline constexpr int16_t kThemeBlue = 1;
inline constexpr int16_t kThemeSilver = 2;

}  // namespace zel
