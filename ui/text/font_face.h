// A resolved, sized font face with cached glyph bitmaps, for measuring and drawing text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/text/font.h"

struct hb_font_t;  // HarfBuzz's font, which the shaper uses

namespace zel::platform {
struct FaceFile;
}  // namespace zel::platform

namespace zel::ui {

using platform::FaceFile;

struct GlyphBitmap {
  int left = 0;  // pixels from the pen position to the bitmap's left edge
  int top = 0;   // pixels from the baseline up to the bitmap's top row
  int width = 0;
  int rows = 0;
  std::vector<uint8_t> coverage;  // width * rows antialiasing coverage, 0..255
  // A colour glyph (emoji) instead: width * rows premultiplied 0xAABBGGRR pixels, and no
  // coverage.
  std::vector<uint32_t> color;
  int advance_64 = 0;  // horizontal advance in 1/64 pixel
};

class FontFace {
 public:
  // The face fontconfig picks for the font's family and weight, at the font's size in pixels
  // at 96 DPI. Cached for the life of the process; thread-safe. Raises kErrFontNotFound, or
  // kErrOverflow for a size that is not a positive number of at most 1024 pixels.
  static FontFace& For(const Font& font);
  // A face file fontconfig named for some other reason (fallback), at the font's size, cached
  // the same way. Raises as For does.
  static FontFace& ForFile(const FaceFile& file, const Font& font);

  // How many glyphs every face together has loaded from FreeType so far. Cached lookups leave
  // it unchanged, which is how callers can tell that a repeated measurement was free.
  static uint64_t GlyphLoads();

  virtual ~FontFace() = default;
  virtual const std::string& FilePath() const = 0;    // the face file fontconfig chose
  virtual const std::string& FamilyName() const = 0;  // its family name, e.g. "DejaVu Sans"
  virtual int PixelSize() const = 0;
  virtual int AscenderPx() const = 0;    // baseline offset from the top of a line
  virtual int LineHeightPx() const = 0;  // distance between two lines' tops
  virtual const GlyphBitmap& Glyph(char32_t codepoint) = 0;
  virtual const GlyphBitmap& GlyphAt(uint32_t glyph_index) = 0;
  // Whether the face has a glyph of its own for the codepoint.
  virtual bool Covers(char32_t codepoint) = 0;
  // The face for HarfBuzz, scaled to the pixel size, whose glyph advances are this face's own
  // cached ones: shaped widths and the pen of the drawing then agree to the 1/64 pixel.
  // Thread-safe to shape with.
  virtual hb_font_t* ShapingFont() = 0;
};

}  // namespace zel::ui
