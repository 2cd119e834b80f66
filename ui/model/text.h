// Text measurement and the small UTF-8 helpers shared by labels, renderer and dumps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/model/font.h"

namespace zel::ui {

struct TextExtent {
  float width = 0;   // twips: advance width of the widest line
  float height = 0;  // twips: height of all lines
};

// Measures a caption in a font. Labels ask their surface's measurer, so a layout test can
// install a table-driven one.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextExtent Measure(const Font& font, std::string_view utf8) = 0;
};

// The width of the shaped text (ShapeText) and the caption face's line height, at 96 DPI, cached
// per font and text for the life of the process.
TextMeasurer& SystemTextMeasurer();
// The same for a surface at `scale`: text measured at 96 x scale DPI, its pixels given back in
// twips at that scale, so that a label fits the text drawn at that density.
TextMeasurer& SystemTextMeasurer(double scale);

// Lines of a caption: a carriage return followed by a line feed starts a new line; a lone
// CR or LF stays in its line, a control character with no glyph and no width. Always at least
// one (possibly empty) line.
std::vector<std::string_view> SplitLines(std::string_view text);

// UTF-8 decoding that never fails: every invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// The same text re-encoded as valid UTF-8 (bad bytes replaced by U+FFFD).
std::string SanitizeUtf8(std::string_view text);

}  // namespace zel::ui
