// The demo's 11 image-list icons: simple pictograms in 16 colours on a transparent ground.
#pragma once

#include <vector>

#include "skins/tools/canvas.h"

namespace zel::art {

inline constexpr int kIconCount = 11;
inline constexpr int kIconColors = 16;  // one of them is the transparent ground

struct Icon {
  Canvas canvas;
  std::vector<Rgba> palette;  // the opaque colours, at most kIconColors - 1
};

int IconSize(int item);
// Throws std::out_of_range for an item outside 1..11.
Icon DrawIcon(int item);

}  // namespace zel::art
