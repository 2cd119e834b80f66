// Button frames and drop-down glyphs. The frames are shared by every theme, in greys the
// control tones, with transparent corners so any panel shows through.
#include "tools/skin_art/drawing.h"
#include "tools/skin_art/skin_art.h"

namespace zel::art {
namespace {

Canvas Frame(const Grid& grid) {
  BoxStyle style;
  style.colors = &ButtonFrameGreys();
  style.radius = 3;
  return DrawBox(grid, 62, kButtonHeight, style, Plain(kClear));
}

Canvas Glyph(const Grid& grid, Rgba color) {
  Canvas glyph(grid.Snap(5), grid.Snap(4));
  DropArrow(glyph, grid, 0, 0, color);
  return glyph;
}

}  // namespace

Canvas DrawButtonPiece(const Theme& theme, int id, const Grid& grid) {
  if (id == 133) return Glyph(grid, theme.glyph);
  if (id == 134) return Glyph(grid, theme.glyph_on);
  Canvas frame = Frame(grid);
  switch (id) {
    case 135:
    case 138:
      return LeftCap(grid, frame, 3);
    case 136:
    case 139:
      return Centre(grid, frame, 49);
    default:
      return RightCap(grid, frame, 3);
  }
}

}  // namespace zel::art
