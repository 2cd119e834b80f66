// The colours each skin set is drawn from. The six caption and window colours are the
// catalogue's own (read from it, so the two cannot drift apart); every piece behind a caption
// is chosen to carry that caption legibly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "skins/catalogue.h"
#include "tools/skin_art/canvas.h"

namespace zel::art {

// A flat box with a one-pixel border; `band`, when set, fills its caption band instead.
struct BoxColors {
  Rgba fill;
  Rgba border;
  std::optional<Rgba> band;
  std::optional<Rgba> band_border;
};

struct Theme {
  std::string name;
  int16_t index = 0;  // the catalogue's theme number
  // From the catalogue.
  Rgba back_color;      // the host window's colour, which the ribbon's shadow fades into
  Rgba tab_caption;     // captions of tabs that are not selected, drawn on the strip
  Rgba active_caption;  // caption of the selected tab, drawn on the selected tab
  Rgba cat_caption;     // category captions, drawn on the panel's caption band
  Rgba button_caption;  // button captions, drawn on the panel
  // Ours.
  Rgba strip;                // behind the tabs
  Rgba strip_line;           // the line between the strip and the panel
  std::vector<Stop> panel;   // the panel, top to bottom, behind the category frames
  std::optional<Rgba> band;  // the panel's caption band, where it differs from the panel
  Rgba panel_edge;           // the line under the panel
  Rgba separator;            // between category frames
  BoxColors frame_on;        // a hovered category frame
  BoxColors tab;             // the selected tab; its fill is the panel's top colour
  BoxColors tab_over;        // a hovered tab
  Rgba glyph;                // drop-down glyph at rest
  Rgba glyph_on;             // drop-down glyph of a hovered button
  Rgba launcher_glyph;
  Rgba launcher_glyph_on;    // while its category is hovered
  BoxColors launcher_over;   // the launcher under the pointer
  Rgba launcher_glyph_over;  // its glyph then
};

const std::vector<Theme>& Themes();
// The three themes drawn dark, named by their dark resource types; they draw the 26 pieces a
// ribbon dresses its elements with (the catalogue's targets) and nothing else.
const std::vector<Theme>& DarkThemes();

// A theme whose caption and window colours are `colors`, the rest to be filled in.
Theme ThemeFromColors(const skins::ThemeColors& colors, std::string name, int16_t index);

// The hovered and pressed looks of the spare pieces and the drop-down launcher under the
// pointer, the same in every theme.
const BoxColors& ButtonHoverColors();
const BoxColors& ButtonPressedColors();
// The frames of a hovered and a pressed button, shared by the three sets: white and black,
// which the control shows in the tones of the button's state and theme.
const BoxColors& ButtonFrameGreys();
Rgba ButtonGlyphOnFrame();

}  // namespace zel::art
