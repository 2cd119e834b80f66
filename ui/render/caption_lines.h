// A caption laid out as at 1x and drawn at a surface's density. Its label is measured at 1x
// whatever the scale, so that a layout is the same in twips on every screen; the glyphs are
// rasterised at the density and each put where the 1x layout puts it, times the scale, so
// that they land inside that label and nothing moves when a window changes screens.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/text/font.h"
#include "ui/text/text_shaper.h"

namespace zel::ui {

struct CaptionLine {
  ShapedLine glyphs;  // rasters of the density, origins in its 1/64 pixels
  int baseline = 0;   // the line's baseline, in the density's pixels below the caption's top
  int width_px = 0;   // the line's advance, in the density's pixels
};

struct CaptionLayout {
  std::vector<CaptionLine> lines;
  // The shapings the lines were taken from, kept so that what they point at stays alive.
  std::shared_ptr<const ShapedText> at_one;
  std::shared_ptr<const ShapedText> at_scale;
};

// The caption of `font` and `utf8` at `scale`; at 1x its own shaping, unchanged. Raises what
// ShapeText raises.
std::shared_ptr<const CaptionLayout> LayCaption(const Font& font, std::string_view utf8,
                                                double scale);

}  // namespace zel::ui
