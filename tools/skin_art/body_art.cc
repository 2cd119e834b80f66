// The ribbon's body (stretched across the control), its two end pieces, which lie below the
// body and so must look the same, and the window background under the ribbon.
#include <algorithm>
#include <cmath>

#include "tools/skin_art/skin_art.h"

namespace zel::art {
namespace {

// Body rows of the 1x design.
constexpr int kStripLine = kBodyOffset + kFrameTop - 1;         // 49, control row 23
constexpr int kPanelTop = kStripLine + 1;                       // 50
constexpr int kBandTop = kPanelTop + kFrameHeight - kBandRows;  // 120, control row 94
constexpr int kPanelEdge = kPanelTop + kFrameHeight;            // 139, control row 113
constexpr double kShadow = 0.22;  // how dark the ribbon's shadow starts, fading over two rows

constexpr int kBackgroundWidth = 499;
constexpr int kBackgroundHeight = 157;
constexpr double kBackgroundLift = 0.16;  // how far towards white the brightest band goes
constexpr double kBandPeriod = 18;        // 1x pixels between two bands, along a row

double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// How lifted the background is at a pixel, 0 to 1: bands at 60 degrees over a glow from the
// top-left corner, nothing at the right and lower edges. In 1x units, so every density draws
// the same design.
double BackgroundSheen(const Grid& grid, int px, int py) {
  const double x = (px + 0.5) / grid.Density(), y = (py + 0.5) / grid.Density();
  const double u = x / kBackgroundWidth, v = y / kBackgroundHeight;
  const double glow = SmoothStep((1 - u) * 1.4) * SmoothStep((1 - v) * 3);
  const double band = 0.5 + 0.5 * std::cos(2 * M_PI * (x + 0.58 * y) / kBandPeriod);
  return glow * (0.55 + 0.45 * band);
}

Canvas Body(const Theme& theme, const Grid& grid, int width) {
  Canvas body(grid.Snap(width), grid.Snap(kBodyHeight));
  for (int row = 0; row < body.Height(); ++row) {
    body.FillRect(0, row, body.Width(), 1, BodyRow(theme, grid, row));
  }
  return body;
}

}  // namespace

Rgba BodyRow(const Theme& theme, const Grid& grid, int row) {
  int line = grid.Line();
  if (row < grid.Snap(kStripLine)) return theme.strip;
  if (row < grid.Snap(kStripLine) + line) return theme.strip_line;
  if (row < grid.Snap(kPanelEdge)) {
    if (theme.band && row >= grid.Snap(kBandTop)) return *theme.band;
    double t = (row + 0.5 - grid.Snap(kPanelTop)) / (grid.Snap(kPanelEdge) - grid.Snap(kPanelTop));
    return Sample(theme.panel, std::clamp(t, 0.0, 1.0));
  }
  int shadow_top = grid.Snap(kPanelEdge) + line;
  if (row < shadow_top) return theme.panel_edge;
  double t = (row + 0.5 - shadow_top) / std::max(1, grid.Snap(kBodyHeight) - shadow_top);
  return Mix(theme.back_color, Hex(0x000000), kShadow * std::pow(1 - t, 1.5));
}

Rgba BehindRow(const Theme& theme, const Grid& grid, int top, int row) {
  return BodyRow(theme, grid, grid.Snap(kBodyOffset + top) + row);
}

Canvas DrawBodyPiece(const Theme& theme, int id, const Grid& grid) {
  return Body(theme, grid, id == 101 ? 11 : 7);
}

// The window shows its own colour under the ribbon and beside this picture, which lies at its
// top-left corner: a quiet sheen of the theme's colour, lifted towards white in soft diagonal
// bands, so the window's ground reads as a surface. It fades back into the window's colour at
// its right and lower edges, so no seam shows where the picture ends; the ribbon casts its
// shadow itself. SILVER's picture is one pixel, which the ribbon covers.
Canvas DrawBackground(const Theme& theme, const Grid& grid) {
  if (theme.name == "SILVER") return Canvas(grid.Snap(1), grid.Snap(1), theme.back_color);
  Canvas back(grid.Snap(kBackgroundWidth), grid.Snap(kBackgroundHeight), theme.back_color);
  const Rgba lifted = Mix(theme.back_color, Hex(0xFFFFFF), kBackgroundLift);
  for (int y = 0; y < back.Height(); ++y) {
    for (int x = 0; x < back.Width(); ++x) {
      back.At(x, y) = Mix(theme.back_color, lifted, BackgroundSheen(grid, x, y));
    }
  }
  return back;
}

}  // namespace zel::art
