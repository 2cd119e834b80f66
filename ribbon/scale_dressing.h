// A ribbon drawn at another density than 1x: the skins' denser drawings and captions measured
// at that density, so that every label holds its text as it is drawn there.
#pragma once

namespace zel {

class ZelRibbon;

// The picture loader and the text measurer for `scale`. Takes effect for the theme applied
// next and the elements the next Refresh loads.
void DressForScale(ZelRibbon& ribbon, double scale);

}  // namespace zel
