// The three themes: their resource type names, their colours, and which skin picture of a
// theme's set dresses which element family.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/data/color.h"
#include "zelribbon/theme.h"

namespace zel::skins {

// Source of the errors the skins raise on their own account.
inline constexpr const char* kSkinsSource = "zel.skins";

// The public names of the themes, so the skins and the control number them alike.
using ::zel::kThemeBlack;
using ::zel::kThemeBlue;
using ::zel::kThemeSilver;
inline constexpr int16_t kThemeCount = kThemeSilver + 1;

// The background picture offered to the host; no element shows it.
inline constexpr int16_t kBackgroundId = 141;

// "BLACK", "BLUE" or "SILVER"; "" for a value that is no theme.
std::string_view ThemeTypeName(int16_t theme);

struct ThemeColors {
  ui::Color cat_caption;      // Cat_Caption template ForeColor
  ui::Color tab_text;         // caption of tabs that are not selected
  ui::Color active_tab_text;  // caption of the selected tab
  ui::Color button_caption;   // Button_Caption template ForeColor
  ui::Color back_color;       // the control's BackColor
  ui::Color fore_color;       // the control's ForeColor
};

// Raises ui::kErrSubscriptOutOfRange for a value that is no theme.
const ThemeColors& ColorsOf(int16_t theme);

// An element family (or single image) and the ID of the picture it takes from each set.
struct SkinTarget {
  int16_t id;
  std::string_view family;
};

// In the order the pictures are loaded.
inline constexpr std::array<SkinTarget, 26> kSkinTargets = {{
    {101, "Barra2"},
    {102, "BarraLeft"},
    {103, "BarraRight"},
    {118, "Cat_Dlg"},
    {119, "Cat_Dlg_on"},
    {120, "Cat_Dlg_over"},
    {121, "Cat_Left_off"},
    {122, "Cat_Center_off"},
    {123, "Cat_Right_off"},
    {124, "Cat_Left_on"},
    {125, "Cat_Center_on"},
    {126, "Cat_Right_on"},
    {127, "Tab_left"},
    {128, "Tab_center"},
    {129, "Tab_right"},
    {130, "Tab_left_over"},
    {131, "Tab_center_over"},
    {132, "Tab_right_over"},
    {133, "Glip_off"},
    {134, "Glip_on"},
    {135, "Button_left_over"},
    {136, "Button_center_over"},
    {137, "Button_right_over"},
    {138, "Button_left"},
    {139, "Button_center"},
    {140, "Button_right"},
}};

}  // namespace zel::skins
