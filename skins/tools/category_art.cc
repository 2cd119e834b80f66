// Category frames (a light body for the button captions over a band for the category caption)
// and the dialog launcher that sits in the band at the frame's right end.
#include "skins/tools/drawing.h"
#include "skins/tools/skin_art.h"

namespace zel::art {
namespace {

constexpr int kLauncherWidth = 15;
constexpr int kLauncherHeight = 14;
constexpr int kLauncherRow = 71;  // frame row of the launcher's top (control row 95)

Canvas Frame(const Theme& theme, bool on) {
  BoxStyle style;
  style.colors = on ? &theme.frame_on : &theme.frame;
  style.band_rows = kBandRows;
  style.radius = 3;
  style.light_top = true;
  Backdrop behind = [&theme](int row) { return BodyRow(theme, row + kBodyOffset + kFrameTop); };
  return DrawBox(30, kFrameHeight, style, behind);
}

Canvas Launcher(const Theme& theme, int id) {
  // The band behind it, cut from the frame's centre so the launcher melts into it.
  Canvas centre = Centre(Frame(theme, id != 118), 1);
  Canvas launcher(kLauncherWidth, kLauncherHeight);
  for (int y = 0; y < kLauncherHeight; ++y) {
    launcher.FillRect(0, y, kLauncherWidth, 1, centre.At(0, kLauncherRow + y));
  }
  Rgba glyph = theme.launcher_glyph;
  if (id == 120) {
    BoxStyle lit{&ButtonHoverColors(), 0, 2, false, false, 0};
    Canvas button = DrawBox(13, 13, lit, [&](int y) { return launcher.At(0, y); });
    launcher.Draw(button, 1, 0);
    glyph = Hex(0x5B4A22);
  }
  Pattern(launcher, 3, 3,
          {"xxxxx  ", "x      ", "x      ", "x  x   ", "x   x x", "     xx", "   xxxx"}, glyph);
  return launcher;
}

}  // namespace

Canvas DrawCategoryPiece(const Theme& theme, int id) {
  if (id >= 118 && id <= 120) return Launcher(theme, id);
  bool on = id >= 124;
  Canvas frame = Frame(theme, on);
  switch (id) {
    case 121:
    case 124:
      return LeftCap(frame, 4);
    case 122:
      return Centre(frame, 5);
    case 125:
      return Centre(frame, 4);
    default:
      return RightCap(frame, 5);
  }
}

}  // namespace zel::art
