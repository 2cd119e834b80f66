// Pictures resampled to the size a surface draws them at, shared by every painter of the
// process: ribbons of one density draw the same skins at the same sizes, and a stretched
// background piece resampled for a dense surface is megabytes. Only weak references are
// kept here; each painter holds what it draws, so a resampling dies with its last painter.
#pragma once

#include "ui/pictures/picture.h"

namespace zel::ui {

// Resample(source, width, height), or the same resampling made before and still held by
// someone. `source` is `owner` or one of its drawings, alive as long as `owner` is. Safe from
// any thread.
PicturePtr SharedResample(const PicturePtr& owner, const Picture& source, int width, int height);

}  // namespace zel::ui
