/*
 * Converts between 1x edges and whole pixels.
 */
#include "tools/skin_art/grid.h"

#include <algorithm>
#include <cmath>

namespace zel::art {

int Grid::Snap(double v) const { return static_cast<int>(std::floor(v * density_ + 0.5)); }

int Grid::Line() const { return std::max(1, static_cast<int>(std::floor(density_))); }

int Grid::Cell(int pixel) const {
  // Only an estimate: at 1.5, pixel 1 gives 1, but Snap(1) is 2, so it steps back to 0.
  int k = static_cast<int>(std::floor((pixel + 0.5) / density_));
  while (Snap(k + 1) <= pixel) ++k;
  while (Snap(k) > pixel) --k;
  return k;
}

}  // namespace zel::art
