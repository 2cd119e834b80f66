// Building blocks shared by the skin pieces: rounded boxes that are cut into caps and centres,
// crops, and small pixel patterns for glyphs.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "skins/tools/canvas.h"
#include "skins/tools/theme.h"

namespace zel::art {

struct BoxStyle {
  const FrameColors* colors = nullptr;
  int band_rows = 0;         // rows at the bottom filled from the band ramp
  double radius = 3;         // outer corner radius
  bool open_bottom = false;  // the box runs on below the picture (tabs joining the panel)
  bool light_top = false;    // the top edge takes the highlight colour instead of the border
  int margin = 0;            // columns of background left and right of the outline
};

// Row colour of whatever lies behind a piece; its corners show it.
using Backdrop = std::function<Rgba(int row)>;
Backdrop Plain(Rgba color);

// A box `width` x `height` drawn over the backdrop. Its caps are the outer columns and every
// column away from the corners is the same, so a centre piece can be cut from the middle.
Canvas DrawBox(int width, int height, const BoxStyle& style, const Backdrop& backdrop);
Canvas Crop(const Canvas& src, int x, int y, int width, int height);
// Cuts the left cap, a centre of `centre` columns from the middle, and the right cap.
Canvas LeftCap(const Canvas& box, int width);
Canvas Centre(const Canvas& box, int width);
Canvas RightCap(const Canvas& box, int width);

// Paints every 'x' of the rows in `color` and every 'o' in `shade`, from (x, y).
void Pattern(Canvas& canvas, int x, int y, std::initializer_list<std::string_view> rows, Rgba color,
             Rgba shade = kClear);

// The warm frames of a hovered and a pressed button, the same in every theme.
const FrameColors& ButtonHoverColors();
const FrameColors& ButtonPressedColors();

}  // namespace zel::art
