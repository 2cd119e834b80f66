/*
 * Turns the red, green and blue bytes of a pixel into linear light, weighs them into one luminance
 * and compares two of those.
 */
#include "tests/render_ribbon/support/contrast.h"

#include <algorithm>
#include <cmath>

namespace zel::test_support {
namespace {

// Masks off the low byte itself, so callers pass the pixel merely shifted.
double Linear(uint32_t channel) {
  const double c = static_cast<double>(channel & 0xFF) / 255;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(uint32_t pixel) {
  return 0.2126 * Linear(pixel) + 0.7152 * Linear(pixel >> 8) + 0.0722 * Linear(pixel >> 16);
}

double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace zel::test_support
