/*
 * Answers for a theme number from two constant tables that it indexes directly, so their rows must
 * stay in the order of the theme constants; a number that is no theme gets an empty name from
 * ThemeTypeName but an error from ColorsOf.
 */
#include "skins/catalogue.h"

#include <string>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::skins {

namespace {

constexpr std::array<std::string_view, kThemeCount> kTypeNames = {"BLACK", "BLUE", "SILVER"};

constexpr std::array<ThemeColors, kThemeCount> kColors = {{
    // BLACK: the button caption follows the system's window-text colour.
    {0xFFFFFF, 0xFFFFFF, 0x000000, ui::kSysWindowText, 0x464646, 0xFFFFFF},
    // BLUE
    {0xB86A3E, 0x8B4215, 0x8B4215, 0x8B4215, 0xDAB08E, 0x8B4215},
    // SILVER
    {0x6A625C, 0x6A625C, 0x6A625C, 0x6A625C, 0xDDD4D0, 0x6A625C},
}};

// Guards both tables: -1 or 3 would index outside their three rows.
bool IsTheme(int16_t theme) { return theme >= kThemeBlack && theme <= kThemeSilver; }

}  // namespace

std::string_view ThemeTypeName(int16_t theme) {
  return IsTheme(theme) ? kTypeNames[theme] : std::string_view();
}

const ThemeColors& ColorsOf(int16_t theme) {
  if (!IsTheme(theme)) {
    throw ui::Error(ui::kErrSubscriptOutOfRange, kSkinsSource,
                    "Theme " + std::to_string(theme) + " is none of the three themes");
  }
  return kColors[theme];
}

}  // namespace zel::skins
