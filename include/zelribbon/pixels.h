// What an embedding host exchanges with the ribbon in pixels: the byte order of its buffer,
// the rectangles a render wrote and the tooltip to show.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// The byte order of one pixel in memory; alpha is always written 255.
enum class PixelFormat : uint8_t {
  kRGBA8888,  // R, G, B, A: what libpng, SDL's RGBA32 and QImage::Format_RGBA8888 take
  kBGRA8888,  // B, G, R, A: cairo's and QImage's 32-bit formats on little-endian machines
};

// A rectangle of the ribbon's pixels, its top-left corner and its size.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// A tooltip that is showing: its text and the top-left corner of its box in ribbon pixels;
// then the box drawn (its shadow left out) and, for a rich tooltip, the description shown
// under the text, which is then its title.
struct TooltipInfo {
  std::string text;
  int x = 0;
  int y = 0;
  PixelRect rect;
  std::string description;
  bool operator==(const TooltipInfo&) const = default;
};

}  // namespace zel
