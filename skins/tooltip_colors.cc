#include "skins/tooltip_colors.h"

#include <array>

#include "skins/catalogue.h"

namespace zel::skins {
namespace {

using ui::Rgb;

// By theme number: top, bottom, border, text, secondary text, shadow.
constexpr std::array<ui::TooltipColors, kThemeCount> kTooltipColors = {{
    // BLACK: neutral greys.
    {Rgb(0xFF, 0xFF, 0xFF), Rgb(0xEC, 0xEC, 0xEC), Rgb(0x6D, 0x6D, 0x6D), Rgb(0x26, 0x26, 0x26),
     Rgb(0x4F, 0x4F, 0x4F), 64},
    // BLUE: a cool blue tint.
    {Rgb(0xFF, 0xFF, 0xFF), Rgb(0xE4, 0xEC, 0xF7), Rgb(0x76, 0x8B, 0xA8), Rgb(0x1E, 0x39, 0x5B),
     Rgb(0x46, 0x5A, 0x73), 56},
    // SILVER: a faint steel tint.
    {Rgb(0xFF, 0xFF, 0xFF), Rgb(0xE8, 0xEB, 0xEE), Rgb(0x7A, 0x80, 0x87), Rgb(0x2E, 0x33, 0x38),
     Rgb(0x52, 0x58, 0x5E), 56},
}};

}  // namespace

const ui::TooltipColors& TooltipColorsOf(int16_t theme) {
  return kTooltipColors[theme < kThemeBlack || theme > kThemeSilver ? kThemeBlack : theme];
}

}  // namespace zel::skins
