// A ribbon drawn at another density than 1x: the skins' denser drawings. Captions are measured
// as at 1x at every density, so nothing here changes the layout.
#pragma once

namespace zel {

class ZelRibbon;

// The picture loader for `scale`. Takes effect for the theme applied next and the elements the
// next Refresh loads.
void DressForScale(ZelRibbon& ribbon, double scale);

}  // namespace zel
