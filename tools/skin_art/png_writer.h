// Encodes a canvas as an 8-bit RGBA PNG with libpng, byte for byte the same on every run
// (no time or text chunks), for the pictures drawn above 1x.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/skin_art/canvas.h"

namespace zel::art {

// Throws std::runtime_error when libpng refuses the image.
std::vector<uint8_t> EncodePng(const Canvas& canvas);

}  // namespace zel::art
