/*
 * Builds the three colour sets and hands them out as one shared, constant list. Each builder sets
 * the plain fields by name but fills a frame by position: body ramp, band ramp, border, highlight.
 * A ramp lists its stops from 0 to 1, each with a colour. Drawing code points into these themes
 * while it paints instead of copying their frames.
 */
#include "skins/tools/theme.h"

namespace zel::art {
namespace {

Theme Black() {
  Theme t;
  t.name = "BLACK";
  t.back_color = Hex(0x464646);
  // White tab captions need the dark strip and the dark hovered tab, while the selected tab is
  // light and takes black text. Change a caption and its ground together.
  t.tab_caption = Hex(0xFFFFFF);
  t.active_caption = Hex(0x000000);
  t.cat_caption = Hex(0xFFFFFF);
  t.button_caption = Hex(0x000000);
  t.glyph = Hex(0x3C3C3C);
  t.glyph_on = Hex(0x101010);
  t.strip = {{0, Hex(0x3B3B3B)}, {1, Hex(0x2A2A2A)}};
  t.panel = {{0, Hex(0x4E4E4E)}, {0.5, Hex(0x444444)}, {1, Hex(0x393939)}};
  t.panel_top_line = Hex(0x5C5C5C);
  t.body_edge = Hex(0x2C2C2C);
  t.frame = {{{0, Hex(0xF6F6F6)}, {0.45, Hex(0xE9E9E9)}, {1, Hex(0xD7D7D7)}},
             {{0, Hex(0x747474)}, {1, Hex(0x5A5A5A)}},
             Hex(0x8C8C8C),
             Hex(0xFFFFFF)};
  t.frame_on = {{{0, Hex(0xFFFFFF)}, {0.45, Hex(0xF6F3EC)}, {1, Hex(0xE6E0D2)}},
                {{0, Hex(0x847E72)}, {1, Hex(0x6A645A)}},
                Hex(0xA49C8A),
                Hex(0xFFFFFF)};
  // The ramp ends in F6F6F6, where the frame's body ramp starts, and the border matches the
  // frame's, so tab and panel join without a step. The band can stay empty because tab boxes are
  // drawn with zero band rows.
  t.tab = {{{0, Hex(0xFFFFFF)}, {1, Hex(0xF6F6F6)}}, {}, Hex(0x8C8C8C), Hex(0xFFFFFF)};
  t.tab_over = {{{0, Hex(0x6A6A6A)}, {0.6, Hex(0x575757)}, {1, Hex(0x4A4A4A)}},
                {},
                Hex(0x7E7E7E),
                Hex(0x8A8A8A)};
  t.launcher_glyph = Hex(0xE8E8E8);
  t.background_glow = Hex(0x5E5E5E);
  t.background_shadow = Hex(0x2E2E2E);
  return t;
}

Theme Blue() {
  Theme t;
  t.name = "BLUE";
  t.back_color = Hex(0x8EB0DA);
  t.tab_caption = Hex(0x15428B);
  t.active_caption = Hex(0x15428B);
  t.cat_caption = Hex(0x3E6AB8);
  t.button_caption = Hex(0x15428B);
  t.glyph = Hex(0x15428B);
  t.glyph_on = Hex(0x0A2A5E);
  t.strip = {{0, Hex(0xDCE9F9)}, {1, Hex(0xC2D8F4)}};
  t.panel = {{0, Hex(0xCFE0F6)}, {0.5, Hex(0xC0D6F2)}, {1, Hex(0xAFCAEC)}};
  t.panel_top_line = Hex(0xA9C4E7);
  t.body_edge = Hex(0x86A7D3);
  // Spare pieces sample this body ramp at 0.3 for their corners, between the stops at 0 and 0.45,
  // so changing either stop can shift those corners too.
  t.frame = {{{0, Hex(0xFBFDFF)}, {0.45, Hex(0xEEF4FC)}, {1, Hex(0xDDE9F8)}},
             {{0, Hex(0xCCDDF3)}, {1, Hex(0xBDD2EF)}},
             Hex(0x9AB6DC),
             Hex(0xFFFFFF)};
  t.frame_on = {{{0, Hex(0xFFFFFF)}, {0.45, Hex(0xFBF8F1)}, {1, Hex(0xEFEADF)}},
                {{0, Hex(0xDCE3EC)}, {1, Hex(0xCCD7E6)}},
                Hex(0xB3B3A8),
                Hex(0xFFFFFF)};
  t.tab = {{{0, Hex(0xFFFFFF)}, {1, Hex(0xFBFDFF)}}, {}, Hex(0x9AB6DC), Hex(0xFFFFFF)};
  t.tab_over = {{{0, Hex(0xF3F8FE)}, {0.6, Hex(0xE3EEFB)}, {1, Hex(0xF4E6C4)}},
                {},
                Hex(0xB2CBEB),
                Hex(0xFFFFFF)};
  t.launcher_glyph = Hex(0x5A7FB8);
  t.background_glow = Hex(0xB4CDEC);
  t.background_shadow = Hex(0x6F91BE);
  return t;
}

Theme Silver() {
  Theme t;
  t.name = "SILVER";
  t.back_color = Hex(0xD0D4DD);
  // One grey serves all four captions, so the strip, both tabs, the band and the button body must
  // all stay light enough to carry it.
  t.tab_caption = Hex(0x5C626A);
  t.active_caption = Hex(0x5C626A);
  t.cat_caption = Hex(0x5C626A);
  t.button_caption = Hex(0x5C626A);
  t.glyph = Hex(0x3C3C3C);
  t.glyph_on = Hex(0x101010);
  t.strip = {{0, Hex(0xEEF0F3)}, {1, Hex(0xDDE0E5)}};
  t.panel = {{0, Hex(0xE4E7EB)}, {0.5, Hex(0xD9DCE2)}, {1, Hex(0xCCD0D7)}};
  t.panel_top_line = Hex(0xC4C8CF);
  t.body_edge = Hex(0xAEB3BC);
  t.frame = {{{0, Hex(0xFCFCFD)}, {0.45, Hex(0xF2F3F5)}, {1, Hex(0xE5E7EA)}},
             {{0, Hex(0xDCDFE3)}, {1, Hex(0xD0D4D9)}},
             Hex(0xA8ADB5),
             Hex(0xFFFFFF)};
  t.frame_on = {{{0, Hex(0xFFFFFF)}, {0.45, Hex(0xFBF9F4)}, {1, Hex(0xF0ECE3)}},
                {{0, Hex(0xE4E1DA)}, {1, Hex(0xD8D4CB)}},
                Hex(0xB7B1A4),
                Hex(0xFFFFFF)};
  t.tab = {{{0, Hex(0xFFFFFF)}, {1, Hex(0xFCFCFD)}}, {}, Hex(0xA8ADB5), Hex(0xFFFFFF)};
  t.tab_over = {{{0, Hex(0xFAFBFC)}, {0.6, Hex(0xEDEFF2)}, {1, Hex(0xF3E7CB)}},
                {},
                Hex(0xBCC1C8),
                Hex(0xFFFFFF)};
  t.launcher_glyph = Hex(0x6E747C);
  t.background_glow = Hex(0xE6E8EE);
  t.background_shadow = Hex(0xB0B5C0);
  return t;
}

}  // namespace

const std::vector<Theme>& Themes() {
  // The position is the theme's index, in the same order as the tooltip colour table. The list is
  // built on the first call, and references to it stay valid until the program exits.
  static const std::vector<Theme> themes = {Black(), Blue(), Silver()};
  return themes;
}

}  // namespace zel::art
