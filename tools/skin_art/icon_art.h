// The demo's 11 image-list icons: simple pictograms in 16 colours on a transparent ground.
#pragma once

#include <vector>

#include "tools/skin_art/canvas.h"

namespace zel::art {

inline constexpr int kIconCount = 11;
inline constexpr int kIconColors = 16;  // one of them is the transparent ground (1x only)
// The denser forms each icon is also drawn in, one for each density a screen is likely to have,
// so that none is resampled from another.
inline constexpr double kIconDensities[] = {1.5, 2.0, 3.0};

struct Icon {
  Canvas canvas;
  std::vector<Rgba> palette;  // the opaque colours, at most kIconColors - 1
};

// The 1x size in pixels.
int IconSize(int item);
// Throws std::out_of_range for an item outside 1..11. Above 1x the canvas has smooth alpha
// edges and the palette only names the design's colours.
Icon DrawIcon(int item, double density = 1);

}  // namespace zel::art
