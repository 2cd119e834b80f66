// The one place where colour values become pixels: RGB triples pass through and system
// colours (top bit set) are looked up by their low byte.
#pragma once

#include <cstdint>

#include "ui/data/color.h"

namespace zel::ui {

// The framebuffer pixel (0xAABBGGRR, alpha 255) for a colour property value.
uint32_t ResolveColor(Color color);

}  // namespace zel::ui
