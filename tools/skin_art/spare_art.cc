// Pieces no element shows: small, split and medium buttons in three states, and the parts of a
// quick-access bar and a gallery. They keep the set complete and in the theme's look.
#include "tools/skin_art/drawing.h"
#include "tools/skin_art/skin_art.h"

namespace zel::art {
namespace {

// The order matters: DrawSparePiece casts an ID's offset within its group to this type.
enum class State { kRest, kHover, kPressed };

// A resting button is a faint outline on the panel.
BoxColors RestColors(const Theme& theme) {
  // The two empty members leave the caption band unset, so the box is one plain fill with a
  // border.
  return {Sample(theme.panel, 0), theme.separator, {}, {}};
}

// Pieces sit on the panel, so that is what their corners show.
Rgba PanelColor(const Theme& theme) { return Sample(theme.panel, 0.3); }

Canvas Button(const Theme& theme, const Grid& grid, int width, int height, State state) {
  BoxColors rest = RestColors(theme);
  BoxStyle style;
  // The style holds only a pointer, so the resting colours live in a local that lasts until
  // DrawBox is done.
  style.colors = state == State::kHover     ? &ButtonHoverColors()
                : state == State::kPressed ? &ButtonPressedColors()
                                           : &rest;
  style.radius = 3;
  return DrawBox(grid, width, height, style, Plain(PanelColor(theme)));
}

// Hovered and pressed frames look the same in every theme, so their glyph colour is shared too;
// only the resting glyph follows the theme.
Rgba GlyphOn(const Theme& theme, State state) {
  return state == State::kRest ? theme.glyph : ButtonGlyphOnFrame();
}

Canvas SplitButton(const Theme& theme, const Grid& grid, State state) {
  Canvas button = Button(theme, grid, 40, 23, state);
  BoxColors rest = RestColors(theme);
  const BoxColors& colors = state == State::kHover     ? ButtonHoverColors()
                            : state == State::kPressed ? ButtonPressedColors()
                                                       : rest;
  // The height is the difference of two snapped rows, not a snapped 17, so the divider's ends stay
  // on the grid's own rows at any density. The arrow goes in the narrower part to its right.
  button.FillRect(grid.Snap(28), grid.Snap(3), grid.Line(), grid.Snap(20) - grid.Snap(3),
                  colors.border);
  DropArrow(button, grid, 32, 10, GlyphOn(theme, state));
  return button;
}

Canvas BarPiece(const Theme& theme, const Grid& grid, int width) {
  Canvas piece(grid.Snap(width), grid.Snap(26));
  for (int y = 0; y < piece.Height(); ++y) {
    // Paints the body's colours from its row 0 downwards, one pixel row at a time, so the piece
    // follows the gradient at the grid's density.
    piece.FillRect(0, y, piece.Width(), 1, BodyRow(theme, grid, y));
  }
  return piece;
}

Canvas BarEnd(const Theme& theme, const Grid& grid) {
  Canvas piece = BarPiece(theme, grid, 18);
  BoxStyle style;
  style.colors = &theme.tab_over;
  style.radius = 6;
  style.top = 2;
  style.bottom = 2;
  style.right = -12;  // the bar runs on to the right of its end
  // The box has a clear backdrop so that the body rows already painted stay visible around its
  // rounded corners.
  piece.Draw(DrawBox(grid, 18, 26, style, Plain(kClear)), 0, 0);
  return piece;
}

Canvas Separator(const Theme& theme, const Grid& grid) {
  Canvas piece = BarPiece(theme, grid, 13);
  piece.FillRect(grid.Snap(6), grid.Snap(5), grid.Line(), grid.Snap(21) - grid.Snap(5),
                 theme.strip_line);
  return piece;
}

Canvas Scroller(const Theme& theme, const Grid& grid, bool up) {
  Canvas piece = Button(theme, grid, 15, 26, State::kRest);
  if (up) {
    // The up arrow is DropArrow's counterpart, drawn by hand with its base at row 14 and its tip
    // at row 11.
    FillDesign(piece, grid, Polygon({{5, 14}, {10, 14}, {7.5, 11}}), theme.glyph);
  } else {
    DropArrow(piece, grid, 5, 12, theme.glyph);
  }
  return piece;
}

Canvas MoreButton(const Theme& theme, const Grid& grid) {
  Canvas piece = BarPiece(theme, grid, 22);
  // A short bar, design columns 8 to 13, above an arrow that starts at the same column.
  piece.FillRect(grid.Snap(8), grid.Snap(10), grid.Snap(13) - grid.Snap(8), grid.Line(),
                 theme.tab_caption);
  DropArrow(piece, grid, 8, 12, theme.tab_caption);
  return piece;
}

}  // namespace

// Expects an ID from 104 to 117, which DrawSkinPicture ensures. The checks run upwards, so each
// needs only its upper limit.
Canvas DrawSparePiece(const Theme& theme, int id, const Grid& grid) {
  if (id <= 106) return Button(theme, grid, 40, 23, static_cast<State>(id - 104));
  // Each group of three runs rest, hover, pressed: 108 - 107 = 1 is the hovered split button.
  if (id <= 109) return SplitButton(theme, grid, static_cast<State>(id - 107));
  if (id <= 112) return Button(theme, grid, 49, 45, static_cast<State>(id - 110));
  switch (id) {
    case 113:
      return BarEnd(theme, grid);
    case 114:
      return Separator(theme, grid);
    case 115:
      return Scroller(theme, grid, true);
    case 116:
      return Scroller(theme, grid, false);
    default:
      return MoreButton(theme, grid);
  }
}

}  // namespace zel::art
