#include "skins/color_scheme.h"

#include <array>

namespace zel::skins {
namespace {

constexpr ui::Color kDarkWindowText = ui::Rgb(0xF0, 0xF0, 0xF0);
constexpr ui::Color kDarkWindowBackground = ui::Rgb(0x1F, 0x1F, 0x1F);

// Light captions on a panel about #2b2b2b; the selected tab's caption carries the accent. The
// button captions and the control's colours follow the desktop's, as a dark desktop shows them.
constexpr std::array<ThemeColors, kThemeCount> kDarkColors = {{
    // BLACK: amber.
    {ui::Rgb(0xC8, 0xC8, 0xC8), ui::Rgb(0xD0, 0xD0, 0xD0), ui::Rgb(0xFF, 0xC8, 0x70),
     ui::kSysWindowText, ui::kSysWindowBackground, ui::kSysWindowText},
    // BLUE: blue.
    {ui::Rgb(0xC8, 0xC8, 0xC8), ui::Rgb(0xD0, 0xD0, 0xD0), ui::Rgb(0x8C, 0xC4, 0xFF),
     ui::kSysWindowText, ui::kSysWindowBackground, ui::kSysWindowText},
    // SILVER: teal.
    {ui::Rgb(0xC8, 0xC8, 0xC8), ui::Rgb(0xD0, 0xD0, 0xD0), ui::Rgb(0x7F, 0xD6, 0xCF),
     ui::kSysWindowText, ui::kSysWindowBackground, ui::kSysWindowText},
}};

// {fill, border}. Hover lifts the frame off the panel; pressed sinks below hover; checked is
// a deep accent tint with a bright accent border, lighter while hovered and darker while
// pressed. Every fill keeps the light caption at 4.5:1 or more.
constexpr std::array<StateTones, kThemeCount> kDarkTones = {{
    // BLACK: amber.
    {{ui::Rgb(0x4D, 0x46, 0x37), ui::Rgb(0xA0, 0x7E, 0x3C)},
     {ui::Rgb(0x2F, 0x2A, 0x22), ui::Rgb(0xD7, 0x9B, 0x2E)},
     {ui::Rgb(0x5A, 0x4A, 0x26), ui::Rgb(0xE0, 0xA0, 0x30)},
     {ui::Rgb(0x66, 0x54, 0x2B), ui::Rgb(0xF0, 0xB0, 0x40)},
     {ui::Rgb(0x45, 0x39, 0x1D), ui::Rgb(0xC0, 0x8A, 0x28)}},
    // BLUE: blue.
    {{ui::Rgb(0x3A, 0x42, 0x50), ui::Rgb(0x5B, 0x8F, 0xD0)},
     {ui::Rgb(0x22, 0x29, 0x3A), ui::Rgb(0x4F, 0x8D, 0xE0)},
     {ui::Rgb(0x24, 0x41, 0x6A), ui::Rgb(0x5A, 0x9A, 0xF0)},
     {ui::Rgb(0x2C, 0x4E, 0x7E), ui::Rgb(0x70, 0xAA, 0xF5)},
     {ui::Rgb(0x1B, 0x33, 0x54), ui::Rgb(0x4A, 0x86, 0xD8)}},
    // SILVER: teal.
    {{ui::Rgb(0x3A, 0x47, 0x46), ui::Rgb(0x5F, 0xA8, 0xA0)},
     {ui::Rgb(0x21, 0x31, 0x30), ui::Rgb(0x4D, 0xB8, 0xAC)},
     {ui::Rgb(0x1F, 0x50, 0x4B), ui::Rgb(0x4C, 0xC2, 0xB5)},
     {ui::Rgb(0x26, 0x60, 0x59), ui::Rgb(0x62, 0xD0, 0xC3)},
     {ui::Rgb(0x17, 0x3E, 0x3A), ui::Rgb(0x3E, 0xA4, 0x98)}},
}};

}  // namespace

ui::Color InScheme(ui::Color color, ColorScheme scheme) {
  if (scheme != ColorScheme::kDark) return color;
  if (color == ui::kSysWindowText) return kDarkWindowText;
  if (color == ui::kSysWindowBackground) return kDarkWindowBackground;
  return color;
}

const ThemeColors& ColorsOf(int16_t theme, ColorScheme scheme) {
  const ThemeColors& light = ColorsOf(theme);  // checks the theme
  return scheme == ColorScheme::kDark ? kDarkColors[theme] : light;
}

const StateTones& StateTonesOf(int16_t theme, ColorScheme scheme) {
  const StateTones& light = StateTonesOf(theme);  // checks the theme
  return scheme == ColorScheme::kDark ? kDarkTones[theme] : light;
}

std::string DarkTypeName(int16_t theme) {
  const std::string_view light = ThemeTypeName(theme);
  return light.empty() ? std::string() : std::string(light) + "_DARK";
}

}  // namespace zel::skins
