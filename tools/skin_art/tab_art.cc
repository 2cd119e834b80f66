// Tabs: the selected one is a white tongue with rounded top corners that runs on into the
// panel below it, over the line that closes the strip; the hovered one is a lighter box that
// leaves that line in place.
#include "tools/skin_art/drawing.h"
#include "tools/skin_art/skin_art.h"

namespace zel::art {

Canvas DrawTabPiece(const Theme& theme, int id, const Grid& grid) {
  bool over = id >= 130;
  BoxStyle style;
  style.colors = over ? &theme.tab_over : &theme.tab;
  style.radius = 3;
  style.left = 1;
  style.right = 1;
  style.top = 1;
  style.bottom = over ? 1 : 0;
  style.open_bottom = !over;
  Backdrop behind = [&](int row) { return BehindRow(theme, grid, 0, row); };
  Canvas tab = DrawBox(grid, 80, kTabHeight, style, behind);
  switch (id) {
    case 127:
    case 130:
      return LeftCap(grid, tab, 10);
    case 128:
      return Centre(grid, tab, 18);
    case 131:
      return Centre(grid, tab, 37);
    default:
      return RightCap(grid, tab, 10);
  }
}

}  // namespace zel::art
