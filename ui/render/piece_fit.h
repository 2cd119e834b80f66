// A piece drawn at its own size covers, at a fractional scale, the whole pixels its element's
// edges round to, which may be one more or one fewer than its scaled size. Fitting the
// drawing to those pixels keeps the pieces of a frame meeting edge to edge, and keeps a frame's
// border, which lies in its outer rows and columns.
#pragma once

#include "ui/pictures/picture.h"
#include "ui/render/framebuffer.h"

namespace zel::ui {

// Where a non-stretched picture whose drawing at this scale is `natural` is drawn inside an
// element that covers `element`: the element's own pixels when the two differ by at most a
// pixel each way (rounding), else `natural` as it is.
PixelBox FittedBox(const PixelBox& natural, const PixelBox& element);

// `drawing` brought to width x height by repeating or dropping its middle rows and columns,
// so that its outer ones stay as they are. Meant for differences of a pixel or two.
PicturePtr FitKeepingEdges(const Picture& drawing, int width, int height);

}  // namespace zel::ui
