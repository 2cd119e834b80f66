// Light or dark: the colour scheme a ribbon draws its theme in.
#pragma once

#include <cstdint>

namespace zel {

// Light is each theme's own look; dark redraws every theme's pieces on a dark panel with
// light captions, keeping the theme's accent. Elements, positions and events are the same in
// both.
enum class ColorScheme : uint8_t { kLight, kDark };

}  // namespace zel
