// Tabs: the selected one is a light tongue that runs on into the category panel below it; the
// hovered one is a softer highlight on the strip.
#include "skins/tools/drawing.h"
#include "skins/tools/skin_art.h"

namespace zel::art {

Canvas DrawTabPiece(const Theme& theme, int id) {
  bool over = id >= 130;
  BoxStyle style;
  style.colors = over ? &theme.tab_over : &theme.tab;
  style.radius = 3.5;
  style.open_bottom = true;
  style.margin = 1;
  Backdrop behind = [&theme](int row) { return BodyRow(theme, row + kBodyOffset); };
  Canvas tab = DrawBox(80, kTabHeight, style, behind);
  switch (id) {
    case 127:
    case 130:
      return LeftCap(tab, 10);
    case 128:
      return Centre(tab, 18);
    case 131:
      return Centre(tab, 37);
    default:
      return RightCap(tab, 10);
  }
}

}  // namespace zel::art
