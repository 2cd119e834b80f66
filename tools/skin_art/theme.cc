#include "tools/skin_art/theme.h"

#include <utility>

#include "skins/catalogue.h"
#include "ui/render/system_colors.h"

namespace zel::art {
namespace {

// A catalogue colour as the control shows it (system colours resolved).
Rgba Shown(ui::Color color) {
  uint32_t pixel = ui::ResolveColor(color);  // 0xAABBGGRR
  return {static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 8),
          static_cast<uint8_t>(pixel >> 16), 255};
}

Theme FromCatalogue(int16_t index) {
  return ThemeFromColors(skins::ColorsOf(index), std::string(skins::ThemeTypeName(index)), index);
}

// Shared by BLACK and SILVER, whose glyph pictures are one file.
constexpr Rgba kGreyGlyph = Hex(0x5C626A);
constexpr Rgba kGreyGlyphOn = Hex(0x262A2F);

// A dark strip and caption band around a light panel: the catalogue draws the selected tab's
// and the buttons' captions dark, the other tabs' and the categories' light.
Theme Black() {
  Theme t = FromCatalogue(skins::kThemeBlack);
  t.strip = Hex(0x2B2B2B);
  t.strip_line = Hex(0x1E1E1E);
  t.panel = {{0, Hex(0xF5F5F5)}, {1, Hex(0xEBEBEB)}};
  t.band = Hex(0x3D3D3D);
  t.panel_edge = Hex(0x262626);
  t.separator = Hex(0xCDCDCD);
  t.frame_on = {Hex(0xFCFCFC), Hex(0xC2C2C2), Hex(0x4B4B4B), Hex(0x5E5E5E)};
  t.tab = {Hex(0xF5F5F5), Hex(0xF5F5F5), {}, {}};
  t.tab_over = {Hex(0x3F3F3F), Hex(0x555555), {}, {}};
  t.glyph = kGreyGlyph;
  t.glyph_on = kGreyGlyphOn;
  t.launcher_glyph = Hex(0xB4B4B4);
  t.launcher_glyph_on = Hex(0xFFFFFF);
  return t;
}

Theme Blue() {
  Theme t = FromCatalogue(skins::kThemeBlue);
  t.strip = Hex(0xDAE6F6);
  t.strip_line = Hex(0xA9C2E3);
  t.panel = {{0, Hex(0xFFFFFF)}, {1, Hex(0xF2F6FC)}};
  t.panel_edge = Hex(0xA9C2E3);
  t.separator = Hex(0xC9D8EE);
  t.frame_on = {Hex(0xEDF3FC), Hex(0xBDD1EE), {}, {}};
  t.tab = {Hex(0xFFFFFF), Hex(0xA9C2E3), {}, {}};
  t.tab_over = {Hex(0xEAF1FB), Hex(0xBCD0EC), {}, {}};
  t.glyph = Hex(0x15428B);
  t.glyph_on = Hex(0x0B2A5C);
  t.launcher_glyph = Hex(0x6C8DC2);
  t.launcher_glyph_on = Hex(0x2F5DA8);
  return t;
}

// Every SILVER caption is one mid grey, so the pieces behind captions stay near white.
Theme Silver() {
  Theme t = FromCatalogue(skins::kThemeSilver);
  t.strip = Hex(0xE4E7EB);
  t.strip_line = Hex(0xC4C9D1);
  t.panel = {{0, Hex(0xFFFFFF)}, {1, Hex(0xF7F8FA)}};
  t.panel_edge = Hex(0xC4C9D1);
  t.separator = Hex(0xDADDE2);
  t.frame_on = {Hex(0xF1F3F6), Hex(0xCDD1D8), {}, {}};
  t.tab = {Hex(0xFFFFFF), Hex(0xC4C9D1), {}, {}};
  t.tab_over = {Hex(0xF4F5F7), Hex(0xD3D7DD), {}, {}};
  t.glyph = kGreyGlyph;
  t.glyph_on = kGreyGlyphOn;
  t.launcher_glyph = Hex(0x7D838C);
  t.launcher_glyph_on = Hex(0x4A5058);
  return t;
}

}  // namespace

Theme ThemeFromColors(const skins::ThemeColors& colors, std::string name, int16_t index) {
  Theme t;
  t.name = std::move(name);
  t.index = index;
  t.back_color = Shown(colors.back_color);
  t.tab_caption = Shown(colors.tab_text);
  t.active_caption = Shown(colors.active_tab_text);
  t.cat_caption = Shown(colors.cat_caption);
  t.button_caption = Shown(colors.button_caption);
  t.launcher_over = ButtonHoverColors();
  t.launcher_glyph_over = ButtonGlyphOnFrame();
  return t;
}

const std::vector<Theme>& Themes() {
  static const std::vector<Theme> themes = {Black(), Blue(), Silver()};
  return themes;
}

const BoxColors& ButtonHoverColors() {
  static const BoxColors colors{Hex(0xDDEBFB), Hex(0x9DC1EA), {}, {}};
  return colors;
}

const BoxColors& ButtonPressedColors() {
  static const BoxColors colors{Hex(0xCCE0F8), Hex(0x5F95D5), {}, {}};
  return colors;
}

const BoxColors& ButtonFrameGreys() {
  static const BoxColors colors{Hex(0xFFFFFF), Hex(0x000000), {}, {}};
  return colors;
}

Rgba ButtonGlyphOnFrame() { return Hex(0x2A4F86); }

}  // namespace zel::art
