// Category frames and the dialog launcher. At rest a frame is the panel itself with a thin
// separator at its right end; a hovered frame is a softly lit box. The launcher sits in the
// caption band at the frame's right end.
#include "tools/skin_art/drawing.h"
#include "tools/skin_art/skin_art.h"

namespace zel::art {
namespace {

constexpr int kFrameWidth = 30;  // the box the caps and centres are cut from
constexpr int kLauncherWidth = 15;
constexpr int kLauncherHeight = 14;
constexpr int kLauncherRow = 71;  // frame row of the launcher's top (control row 95)
constexpr int kSeparatorTop = 5;  // frame row the separator starts at
constexpr int kSeparatorGap = 2;  // rows it stops above the caption band

Backdrop Panel(const Theme& theme, const Grid& grid) {
  return [&theme, &grid](int row) { return BehindRow(theme, grid, kFrameTop, row); };
}

// It stops short of the caption band, which runs on under the captions unbroken.
void Separator(Canvas& frame, const Theme& theme, const Grid& grid) {
  int bottom = grid.Snap(kFrameHeight - kBandRows - kSeparatorGap);
  int x = frame.Width() - grid.Line();
  for (int y = grid.Snap(kSeparatorTop); y < bottom; ++y) {
    frame.FillRect(x, y, grid.Line(), 1, theme.separator);
  }
}

Canvas Frame(const Theme& theme, const Grid& grid, bool on) {
  if (!on) {
    Canvas frame(grid.Snap(kFrameWidth), grid.Snap(kFrameHeight));
    for (int y = 0; y < frame.Height(); ++y) {
      frame.FillRect(0, y, frame.Width(), 1, Panel(theme, grid)(y));
    }
    Separator(frame, theme, grid);
    return frame;
  }
  BoxStyle style;
  style.colors = &theme.frame_on;
  style.radius = 3;
  style.top = 1;
  style.bottom = 1;
  style.band_rows = kBandRows;
  return DrawBox(grid, kFrameWidth, kFrameHeight, style, Panel(theme, grid));
}

// A square corner with an arrow into it: the launcher opens the category's dialog.
void LauncherGlyph(Canvas& launcher, const Grid& grid, Rgba color) {
  if (grid.Density() == 1.0) {
    Pattern(launcher, 4, 3,
            {"xxxxx  ", "x      ", "x      ", "x  x   ", "x   x x", "     xx", "   xxxx"}, color);
    return;
  }
  double half = 0.5;
  FillDesign(launcher, grid, Segment({4.5, 3.5}, {8.5, 3.5}, half), color);
  FillDesign(launcher, grid, Segment({4.5, 3.5}, {4.5, 7.5}, half), color);
  FillDesign(launcher, grid, Segment({7.5, 6.5}, {9.6, 8.6}, half), color);
  FillDesign(launcher, grid, Polygon({{11, 7}, {11, 10}, {8, 10}}), color);
}

Canvas Launcher(const Theme& theme, const Grid& grid, int id) {
  // The band behind it, cut from the frame's centre so the launcher melts into it.
  Canvas centre = Centre(grid, Frame(theme, grid, id != 118), 1);
  Canvas launcher(grid.Snap(kLauncherWidth), grid.Snap(kLauncherHeight));
  int top = grid.Snap(kLauncherRow);
  for (int y = 0; y < launcher.Height(); ++y) {
    launcher.FillRect(0, y, launcher.Width(), 1, centre.At(0, top + y));
  }
  Rgba glyph = id == 118 ? theme.launcher_glyph : theme.launcher_glyph_on;
  if (id == 120) {
    BoxStyle style;
    style.colors = &theme.launcher_over;
    style.radius = 2.5;
    style.left = 1;
    style.right = 0;
    style.top = 0;
    style.bottom = 0;
    Canvas lit = DrawBox(grid, kLauncherWidth, kLauncherHeight, style,
                         [&launcher](int y) { return launcher.At(0, y); });
    launcher.Draw(lit, 0, 0);
    glyph = theme.launcher_glyph_over;
  }
  LauncherGlyph(launcher, grid, glyph);
  return launcher;
}

}  // namespace

Canvas DrawCategoryPiece(const Theme& theme, int id, const Grid& grid) {
  if (id >= 118 && id <= 120) return Launcher(theme, grid, id);
  Canvas frame = Frame(theme, grid, id >= 124);
  switch (id) {
    case 121:
    case 124:
      return LeftCap(grid, frame, 4);
    case 122:
      return Centre(grid, frame, 5);
    case 125:
      return Centre(grid, frame, 4);
    default:
      return RightCap(grid, frame, 5);
  }
}

}  // namespace zel::art
