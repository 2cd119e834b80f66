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

// The window shows its own colour under the ribbon; the ribbon casts its shadow itself.
Canvas DrawBackground(const Theme& theme, const Grid& grid) {
  if (theme.name == "SILVER") return Canvas(grid.Snap(1), grid.Snap(1), theme.back_color);
  return Canvas(grid.Snap(kBackgroundWidth), grid.Snap(kBackgroundHeight), theme.back_color);
}

}  // namespace zel::art
