// Building blocks shared by the skin pieces: rounded boxes drawn at any density and cut into
// caps and centres, crops, and small glyphs.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "tools/skin_art/canvas.h"
#include "tools/skin_art/grid.h"
#include "tools/skin_art/shapes.h"
#include "tools/skin_art/theme.h"

namespace zel::art {

// Colour of whatever lies behind a piece, by the piece's pixel row; its corners show it.
using Backdrop = std::function<Rgba(int pixel_row)>;
Backdrop Plain(Rgba color);

// A box in 1x pixels: insets from the picture's edges, an outer corner radius, and the rows at
// its bottom that take the band colours. An open bottom leaves out the bottom border and lets
// the box run on below the picture (a selected tab joining the panel).
struct BoxStyle {
  const BoxColors* colors = nullptr;
  double radius = 3;
  int left = 0, top = 0, right = 0, bottom = 0;
  int band_rows = 0;
  bool open_bottom = false;
};

// A box of 1x size width x height over the backdrop. Every column away from the corners is the
// same, so a centre piece can be cut from the middle; left and right insets snap alike, so the
// caps mirror each other at every density.
Canvas DrawBox(const Grid& grid, int width, int height, const BoxStyle& style,
               const Backdrop& backdrop);
Canvas Crop(const Canvas& src, int x, int y, int width, int height);
// Cut the left cap, a centre from the middle and the right cap; widths in 1x pixels.
Canvas LeftCap(const Grid& grid, const Canvas& box, int width);
Canvas Centre(const Grid& grid, const Canvas& box, int width);
Canvas RightCap(const Grid& grid, const Canvas& box, int width);

// Paints every 'x' of the rows in `color`, from (x, y): the hand-set 1x form of a glyph.
void Pattern(Canvas& canvas, int x, int y, std::initializer_list<std::string_view> rows,
             Rgba color);
// Fills a shape given in 1x pixels onto a picture of the grid's density.
void FillDesign(Canvas& canvas, const Grid& grid, const Shape& shape_1x, Rgba color);

// A drop-down arrow whose top-left corner is at (x, y) in 1x pixels, five pixels wide.
void DropArrow(Canvas& canvas, const Grid& grid, int x, int y, Rgba color);

}  // namespace zel::art
