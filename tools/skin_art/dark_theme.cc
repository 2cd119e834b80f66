// The three themes drawn dark: one dark body in every theme, a panel about #2b2b2b between a
// darker strip and caption band, and the theme's accent on the selected tab's outline and the
// launcher under the pointer. The captions (light, from the catalogue's dark colours) stand at
// 4.5:1 or more on every piece behind them.
#include "skins/color_scheme.h"
#include "tools/skin_art/theme.h"

namespace zel::art {
namespace {

Theme Dark(int16_t index, Rgba accent, Rgba accent_deep) {
  skins::ThemeColors colors = skins::ColorsOf(index, ColorScheme::kDark);
  for (ui::Color* c : {&colors.cat_caption, &colors.tab_text, &colors.active_tab_text,
                       &colors.button_caption, &colors.back_color, &colors.fore_color}) {
    *c = skins::InScheme(*c, ColorScheme::kDark);
  }
  Theme t = ThemeFromColors(colors, skins::DarkTypeName(index), index);
  t.strip = Hex(0x1F1F1F);
  t.strip_line = Hex(0x141414);
  t.panel = {{0, Hex(0x2E2E2E)}, {1, Hex(0x292929)}};
  t.band = Hex(0x242424);
  t.panel_edge = Hex(0x121212);
  t.separator = Hex(0x474747);
  t.frame_on = {Hex(0x353535), Hex(0x4A4A4A), Hex(0x2C2C2C), Hex(0x4A4A4A)};
  t.tab = {Hex(0x2E2E2E), accent_deep, {}, {}};
  t.tab_over = {Hex(0x333333), Hex(0x4A4A4A), {}, {}};
  t.glyph = Hex(0xC8C8C8);
  t.glyph_on = Hex(0xFFFFFF);
  t.launcher_glyph = Hex(0xA8A8A8);
  t.launcher_glyph_on = Hex(0xE6E6E6);
  t.launcher_over = {Hex(0x474747), accent, {}, {}};
  t.launcher_glyph_over = Hex(0xFFFFFF);
  return t;
}

}  // namespace

const std::vector<Theme>& DarkThemes() {
  static const std::vector<Theme> themes = {
      Dark(skins::kThemeBlack, Hex(0xD79B2E), Hex(0x6A5530)),
      Dark(skins::kThemeBlue, Hex(0x4F8DE0), Hex(0x3A5A86)),
      Dark(skins::kThemeSilver, Hex(0x4DB8AC), Hex(0x356661)),
  };
  return themes;
}

}  // namespace zel::art
