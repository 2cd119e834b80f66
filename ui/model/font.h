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

}  // namespace zel::ui
