// The ribbon's body (stretched across the control), its two end pieces, which lie below the
// body and so must look the same, and the window background under the ribbon.
#include <algorithm>
#include <cmath>

#include "skins/tools/skin_art.h"

namespace zel::art {
namespace {

constexpr int kPanelTop = kBodyOffset + kFrameTop;          // 50
constexpr int kPanelBottom = kPanelTop + kFrameHeight - 1;  // 138
constexpr int kBackgroundWidth = 499;
constexpr int kBackgroundHeight = 157;
constexpr int kSteps = 100;  // shades on each side of the window colour

Canvas Body(const Theme& theme, int width) {
  Canvas body(width, kBodyHeight);
  for (int row = 0; row < kBodyHeight; ++row) body.FillRect(0, row, width, 1, BodyRow(theme, row));
  return body;
}

// -1 = full shadow, 0 = the window colour, 1 = full glow. Both fade out before the picture's
// right and bottom edges, where the window colour takes over.
double Light(int x, int y) {
  double below = std::max(0, y - kRibbonHeight);
  double depth = kBackgroundHeight - 1 - kRibbonHeight;
  double across = 1.0 - static_cast<double>(x) / (kBackgroundWidth - 1);
  double down = 1.0 - below / depth;
  double glow = 0.55 * std::pow(across, 1.6) * std::pow(down, 1.4);
  double shadow = 0.75 * std::exp(-below / 2.5) * std::min(1.0, across * 4);
  return std::clamp(glow - shadow, -1.0, 1.0);
}

}  // namespace

Rgba BodyRow(const Theme& theme, int row) {
  int strip_top = kBodyOffset;
  if (row < kPanelTop - 1) {
    double t = static_cast<double>(row - strip_top) / (kPanelTop - 2 - strip_top);
    return Sample(theme.strip, std::clamp(t, 0.0, 1.0));
  }
  if (row == kPanelTop - 1) return theme.panel_top_line;
  if (row <= kPanelBottom) {
    double t = static_cast<double>(row - kPanelTop) / (kPanelBottom - kPanelTop);
    return Sample(theme.panel, t);
  }
  if (row == kBodyHeight - 1) return theme.body_edge;
  return Mix(theme.panel.back().color, theme.body_edge, 0.3 * (row - kPanelBottom));
}

Canvas DrawBodyPiece(const Theme& theme, int id) { return Body(theme, id == 101 ? 11 : 7); }

Canvas DrawBackground(const Theme& theme) {
  if (theme.name == "SILVER") return Canvas(1, 1, theme.back_color);
  Canvas picture(kBackgroundWidth, kBackgroundHeight);
  for (int y = 0; y < kBackgroundHeight; ++y) {
    for (int x = 0; x < kBackgroundWidth; ++x) {
      double light = std::round(Light(x, y) * kSteps) / kSteps;
      picture.At(x, y) = light >= 0 ? Mix(theme.back_color, theme.background_glow, light)
                                    : Mix(theme.back_color, theme.background_shadow, -light);
    }
  }
  return picture;
}

}  // namespace zel::art
