// Button frames and drop-down glyphs. The frames are shared by every theme (warm hover, darker
// inverted pressed look), with transparent corners so any frame body shows through.
#include "skins/tools/drawing.h"
#include "skins/tools/skin_art.h"

namespace zel::art {
namespace {

Canvas Frame(bool pressed) {
  BoxStyle style;
  style.colors = pressed ? &ButtonPressedColors() : &ButtonHoverColors();
  style.radius = 2.5;
  return DrawBox(61, kButtonHeight, style, Plain(kClear));
}

Canvas Glyph(Rgba color) {
  Canvas glyph(5, 4);
  Pattern(glyph, 0, 0, {"xxxxx", " xxx ", "  x  "}, color);
  return glyph;
}

}  // namespace

Canvas DrawButtonPiece(const Theme& theme, int id) {
  if (id == 133) return Glyph(theme.glyph);
  if (id == 134) return Glyph(theme.glyph_on);
  Canvas frame = Frame(id <= 137);
  switch (id) {
    case 135:
    case 138:
      return LeftCap(frame, 3);
    case 136:
    case 139:
      return Centre(frame, 49);
    default:
      return RightCap(frame, 3);
  }
}

}  // namespace zel::art
