// Contrast as readers perceive it: the relative luminance of a frame pixel and the ratio of
// two, (lighter + 0.05) / (darker + 0.05), 1 for equal colours up to 21 for black on white.
#pragma once

#include <cstdint>

namespace zel::test_support {

// Of a frame pixel, 0xAABBGGRR; from 0 (black) to 1 (white).
double RelativeLuminance(uint32_t pixel);
double ContrastRatio(uint32_t a, uint32_t b);

}  // namespace zel::test_support
