// Drawing a shaped line of text into a framebuffer.
#pragma once

#include <cstdint>

#include "ui/render/framebuffer.h"
#include "ui/text/text_shaper.h"

namespace zel::ui {

// The pixels the glyphs of `line` may touch, started at pixel `x` on row `baseline`, rounded as
// DrawShapedLine rounds them.
PixelBox LineInk(const ShapedLine& line, int x, int baseline);

// The line's start at pixel `x`, its baseline at row `baseline`. Outline glyphs are blended in
// `ink`; colour glyphs keep their own colours. Touches only pixels inside `clip`.
void DrawShapedLine(Framebuffer& frame, const ShapedLine& line, int x, int baseline, uint32_t ink,
                    const PixelBox& clip);

}  // namespace zel::ui
