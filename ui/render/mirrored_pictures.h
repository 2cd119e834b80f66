// Pictures turned left for right, for the pieces a mirrored surface draws. Made once per
// picture and shared by every painter of the thread, so that what a painter keeps for a
// picture (its looks and resamplings) is kept for the mirrored one too.
#pragma once

#include "ui/pictures/picture.h"

namespace zel::ui {

// `picture` (not null) mirrored along its vertical axis, each density drawing with it; the same
// picture each time on a thread while `picture` lives. Safe from any thread; the reference
// holds until the thread's next call.
const PicturePtr& MirroredPicture(const PicturePtr& picture);

}  // namespace zel::ui
