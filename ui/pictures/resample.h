// Pictures brought to another pixel size with a proper filter, for drawing a density that
// does not match the screen's and for deriving a 1x drawing from a denser one.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/pictures/picture.h"

namespace zel::ui {

// `source` resampled to width x height (both at least 1) by a tent filter that widens with
// the reduction, so shrinking averages every source pixel instead of skipping some. Colours
// are weighted by their alpha (premultiplied) so that transparent pixels lend no colour to
// the edges next to them; a picture without partial alpha keeps fully opaque pixels opaque.
std::vector<uint32_t> ResamplePixels(const Picture& source, int width, int height);
PicturePtr Resample(const Picture& source, int width, int height);

}  // namespace zel::ui
