// Captions shaped for display: split into lines, control characters and marks past the
// stream-safe limit dropped (ShapingText), each line put in display order by the
// bidirectional algorithm, every run drawn from the caption's face or a fallback face that has
// its characters (FaceChooser), and shaped by HarfBuzz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/text/font.h"

namespace zel::ui {

class FontFace;

struct ShapedGlyph {
  FontFace* face = nullptr;
  uint32_t index = 0;    // the glyph within its face
  uint32_t cluster = 0;  // the character of the line's ShapingText that its cluster starts at
  int32_t x_64 = 0;      // its origin right of the line's start, in 1/64 pixel
  int32_t y_64 = 0;      // its origin above the baseline, in 1/64 pixel
};

struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;  // left to right as displayed
  int width_px = 0;                 // the shaped advance, rounded to whole pixels
};

struct ShapedText {
  FontFace* face = nullptr;  // the caption's own face, whose metrics place the lines
  std::vector<ShapedLine> lines;
  std::vector<FontFace*> faces;  // every face a glyph came from, in order of first use
  size_t glyph_count = 0;

  int WidestPx() const;
};

// Lines are split where a carriage return and line feed pair stands (SplitLines). Shaped once
// per font and text and then shared; thread-safe. Raises what FontFace::For raises.
std::shared_ptr<const ShapedText> ShapeText(const Font& font, std::string_view utf8);

// Whether a codepoint is a C0 or C1 control character, which has no glyph and no width.
constexpr bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

}  // namespace zel::ui
