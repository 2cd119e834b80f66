// A font as the design names it: family, point size and weight.
#pragma once

#include <string>

namespace zel::ui {

struct Font {
  std::string name = "Verdana";
  float size = 8.25f;  // points; 96 DPI, so 9.75 pt is 13 px
  bool bold = false;

  bool operator==(const Font&) const = default;
};

// The font as a surface at `scale` draws it: the same face, `scale` times the point size, so
// that it is rasterised at 96 x scale DPI.
inline Font ScaledFont(const Font& font, double scale) {
  if (scale == 1) return font;
  return {font.name, static_cast<float>(font.size * scale), font.bold};
}

}  // namespace zel::ui
