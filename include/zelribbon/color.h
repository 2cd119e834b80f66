// Colours are 0x00BBGGRR. A value with the top bit set names a system colour by its low
// byte; properties keep it as it is and only the renderer resolves it.
#pragma once

#include <cstdint>

namespace zel::ui {

using Color = uint32_t;

inline constexpr Color kSystemColorFlag = 0x80000000u;
inline constexpr Color kSysWindowBackground = 0x80000005u;
inline constexpr Color kSysWindowText = 0x80000008u;

constexpr bool IsSystemColor(Color c) { return (c & kSystemColorFlag) != 0; }
constexpr Color Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
constexpr uint8_t RedOf(Color c) { return c & 0xFF; }
constexpr uint8_t GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr uint8_t BlueOf(Color c) { return (c >> 16) & 0xFF; }

}  // namespace zel::ui

namespace zel {
using ui::Color;
using ui::Rgb;
}  // namespace zel
