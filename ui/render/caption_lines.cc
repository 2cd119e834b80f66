#include "ui/render/caption_lines.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "ui/text/font_face.h"

namespace zel::ui {
namespace {

int ScaledPx(double px, double scale) { return static_cast<int>(std::lround(px * scale)); }

int32_t Scaled64(int32_t value_64, double scale) {
  return static_cast<int32_t>(std::lround(value_64 * scale));
}

// Whether both lines hold the same glyphs of the same faces, so that one's rasters can be put
// at the other's places. Shaping does not depend on the size, so they do but for a face that
// a fallback gave at one size and not at the other.
bool SameGlyphs(const ShapedLine& a, const ShapedLine& b) {
  if (a.glyphs.size() != b.glyphs.size()) return false;
  for (size_t i = 0; i < a.glyphs.size(); ++i) {
    if (a.glyphs[i].index != b.glyphs[i].index ||
        a.glyphs[i].face->FilePath() != b.glyphs[i].face->FilePath()) {
      return false;
    }
  }
  return true;
}

// The dense line at the 1x line's places, times the scale; a line whose glyphs differ keeps
// its own places, as wide as it is there.
CaptionLine PlaceLine(const ShapedLine& one, const ShapedLine& dense, double scale) {
  CaptionLine line{dense, 0, dense.width_px};
  if (!SameGlyphs(one, dense)) return line;
  for (size_t i = 0; i < one.glyphs.size(); ++i) {
    line.glyphs.glyphs[i].x_64 = Scaled64(one.glyphs[i].x_64, scale);
    line.glyphs.glyphs[i].y_64 = Scaled64(one.glyphs[i].y_64, scale);
  }
  line.width_px = ScaledPx(one.width_px, scale);
  line.glyphs.width_px = line.width_px;
  return line;
}

}  // namespace

std::shared_ptr<const CaptionLayout> LayCaption(const Font& font, std::string_view utf8,
                                                double scale) {
  auto layout = std::make_shared<CaptionLayout>();
  layout->at_one = ShapeText(font, utf8);
  const ShapedText& one = *layout->at_one;
  const int line_height = one.face->LineHeightPx();
  const int ascender = one.face->AscenderPx();
  if (scale == 1) {
    for (size_t i = 0; i < one.lines.size(); ++i) {
      layout->lines.push_back(
          {one.lines[i], static_cast<int>(i) * line_height + ascender, one.lines[i].width_px});
    }
    return layout;
  }
  layout->at_scale = ShapeText(ScaledFont(font, scale), utf8);
  const ShapedText& dense = *layout->at_scale;
  for (size_t i = 0; i < dense.lines.size(); ++i) {
    CaptionLine line = i < one.lines.size()
                           ? PlaceLine(one.lines[i], dense.lines[i], scale)
                           : CaptionLine{dense.lines[i], 0, dense.lines[i].width_px};
    line.baseline = ScaledPx(static_cast<double>(i) * line_height + ascender, scale);
    layout->lines.push_back(std::move(line));
  }
  return layout;
}

}  // namespace zel::ui
