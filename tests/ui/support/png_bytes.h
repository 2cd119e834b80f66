// Writes tiny PNG files in any of libpng's colour forms, so tests can state the pixels they
// expect to read back.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace zel::test_support {

struct PngImage {
  // Most images have no palette: a constructor rather than an aggregate lets them leave it out
  // without an initialiser for every member.
  PngImage(int image_width, int image_height, int image_color_type, int image_bit_depth,
           std::vector<uint8_t> image_samples, std::vector<uint8_t> image_palette = {},
           std::vector<uint8_t> image_alpha = {})
      : width(image_width),
        height(image_height),
        color_type(image_color_type),
        bit_depth(image_bit_depth),
        samples(std::move(image_samples)),
        palette(std::move(image_palette)),
        alpha(std::move(image_alpha)) {}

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
