// Pieces no element shows: small, split and medium buttons in three states, and the parts of a
// quick-access bar and a gallery. They keep the set complete and in the theme's look.
#include "skins/tools/drawing.h"
#include "skins/tools/skin_art.h"

namespace zel::art {
namespace {

// DrawSparePiece casts ID offsets 0, 1 and 2 straight to these values, so their order must follow
// the order of the IDs.
enum class State { kRest, kHover, kPressed };

const FrameColors& StateColors(const Theme& theme, State state) {
  switch (state) {
    case State::kHover:
      return ButtonHoverColors();
    case State::kPressed:
      return ButtonPressedColors();
    default:
      return theme.frame;
  }
}

// Pieces sit on a frame's body, so that is what their corners show.
Rgba FrameBody(const Theme& theme) { return Sample(theme.frame.body, 0.3); }

Canvas Button(const Theme& theme, int width, int height, State state) {
  BoxStyle style{&StateColors(theme, state), 0, 2.5, false, false, 0};
  return DrawBox(width, height, style, Plain(FrameBody(theme)));
}

Canvas SplitButton(const Theme& theme, State state) {
  Canvas button = Button(theme, 40, 23, state);
  const FrameColors& colors = StateColors(theme, state);
  // The divider covers rows 2 to 20 of 23, leaving two rows clear above and below. It takes the
  // state's colours, while the glyph keeps its resting colour in every state.
  button.FillRect(28, 2, 1, 19, colors.border);
  button.FillRect(29, 2, 1, 19, colors.highlight);
  Pattern(button, 32, 10, {"xxxxx", " xxx ", "  x  "}, theme.glyph);
  return button;
}

// Rows 0 to 25 repeat body rows 26 to 51, so a piece placed at control row 0 continues the body.
Canvas BarPiece(const Theme& theme, int width) {
  Canvas piece(width, 26);
  for (int y = 0; y < 26; ++y) piece.FillRect(0, y, width, 1, BodyRow(theme, y + kBodyOffset));
  return piece;
}

Canvas BarEnd(const Theme& theme) {
  Canvas piece = BarPiece(theme, 18);
  BoxStyle style{&theme.tab_over, 0, 6, false, false, 0};
  // The box is drawn 30 wide but only its first 18 columns are kept, which drops the right edge
  // and its corners. It lands at row 2, hence y + 2: box row 0 must show the colour of piece row
  // 2.
  Canvas cap = DrawBox(30, 22, style, [&](int y) { return piece.At(0, y + 2); });
  piece.Draw(Crop(cap, 0, 0, 18, 22), 0, 2);
  return piece;
}

Canvas Separator(const Theme& theme) {
  Canvas piece = BarPiece(theme, 13);
  piece.FillRect(6, 4, 1, 18, theme.frame.border);
  piece.FillRect(7, 4, 1, 18, theme.frame.highlight);
  return piece;
}

Canvas Scroller(const Theme& theme, bool up) {
  Canvas piece = Button(theme, 15, 26, State::kRest);
  if (up) {
    Pattern(piece, 5, 11, {"  x  ", " xxx ", "xxxxx"}, theme.glyph);
  } else {
    Pattern(piece, 5, 12, {"xxxxx", " xxx ", "  x  "}, theme.glyph);
  }
  return piece;
}

Canvas MoreButton(const Theme& theme) {
  Canvas piece = BarPiece(theme, 22);
  // This glyph lies on the bare body, not on a button frame, so it takes the caption colour meant
  // for the body.
  Pattern(piece, 8, 10, {"xxxxx", "     ", "xxxxx", " xxx ", "  x  "}, theme.tab_caption);
  return piece;
}

}  // namespace

// Expects 104 to 117. The range tests must run upwards, and each subtracts its group's first ID:
// 108 - 107 = 1 gives the hovered split button.
Canvas DrawSparePiece(const Theme& theme, int id) {
  if (id <= 106) return Button(theme, 40, 23, static_cast<State>(id - 104));
  if (id <= 109) return SplitButton(theme, static_cast<State>(id - 107));
  if (id <= 112) return Button(theme, 49, 45, static_cast<State>(id - 110));
  switch (id) {
    case 113:
      return BarEnd(theme);
    case 114:
      return Separator(theme);
    case 115:
      return Scroller(theme, true);
    case 116:
      return Scroller(theme, false);
    default:
      return MoreButton(theme);
  }
}

}  // namespace zel::art
