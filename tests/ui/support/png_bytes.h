// Writes tiny PNG files in any of libpng's colour forms, so tests can state the pixels they
// expect to read back.
#pragma once

#include <cstdint>
#include <vector>

namespace zel::test_support {

struct PngImage {
  int width = 0;
  int height = 0;
  int color_type = 6;  // PNG_COLOR_TYPE_RGBA
  int bit_depth = 8;
  std::vector<uint8_t> samples;  // rows back to back, as the colour type and depth lay them
  std::vector<uint8_t> palette;  // R, G, B triples for a palette image
  std::vector<uint8_t> alpha;    // tRNS: one alpha per palette entry
};

std::vector<uint8_t> EncodePng(const PngImage& image);

}  // namespace zel::test_support
