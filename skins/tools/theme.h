// The colours each skin set is drawn from. The caption colours are those the control puts on
// its labels, so the pieces under them are chosen to carry them legibly.
#pragma once

#include <string>
#include <vector>

#include "skins/tools/canvas.h"

namespace zel::art {

// The three parts of a frame: its light body, the caption band at its bottom and the border.
struct FrameColors {
  std::vector<Stop> body;
  std::vector<Stop> band;
  Rgba border;
  Rgba highlight;  // the inner line just inside the border
};

struct Theme {
  std::string name;
  Rgba back_color;          // the host window's colour, which the background picture fades into
  Rgba tab_caption;         // captions of tabs that are not selected, drawn on the body
  Rgba active_caption;      // caption of the selected tab
  Rgba cat_caption;         // category captions, drawn on the frames' band
  Rgba button_caption;      // button captions, drawn on the frames' body
  Rgba glyph;               // drop-down glyph at rest
  Rgba glyph_on;            // drop-down glyph of a hovered button
  std::vector<Stop> strip;  // body behind the tab strip
  std::vector<Stop> panel;  // body behind the category panel
  Rgba panel_top_line;      // the line that separates strip and panel
  Rgba body_edge;           // the bottom edge of the body
  FrameColors frame;
  FrameColors frame_on;
  FrameColors tab;       // the selected tab; its body ramp ends where the frame body starts
  FrameColors tab_over;  // the hovered tab
  Rgba launcher_glyph;
  Rgba background_glow;    // light that fades out from under the ribbon's left end
  Rgba background_shadow;  // the ribbon's soft shadow on the window
};

const std::vector<Theme>& Themes();

}  // namespace zel::art
