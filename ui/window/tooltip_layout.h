// Where a tooltip goes and how its text breaks into lines, apart from drawing it, so both can
// be reasoned about in plain pixel boxes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/render/framebuffer.h"
#include "ui/text/font.h"

namespace zel::ui {

// What a tip is placed by, in frame pixels: the hovered item and the control that holds it.
struct TooltipAnchor {
  PixelBox item;
  PixelBox control;
};

// The text in lines no wider than `max_width` pixels in `font`, broken at spaces (and where the
// text breaks a line itself); a word wider than that stays whole on a line of its own. A text
// the font cannot shape comes back as one line.
std::vector<std::string> WrapText(const Font& font, std::string_view text, int max_width);

// A `width` x `height` box `gap` pixels below the control, else above it, else below or above
// the item itself, whichever first fits the frame; its left edge on the item's, and in any
// case slid to lie inside the frame (its top-left corner first, when it is larger).
PixelBox PlaceTooltip(int width, int height, const TooltipAnchor& anchor, int frame_width,
                      int frame_height, int gap);

}  // namespace zel::ui
