// Text measurement in a font, the same at every scale. The UTF-8 helpers come along with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/data/utf8.h"
#include "ui/text/font.h"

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
// per font and text for the life of the process. A surface at any scale measures with it too:
// its labels are as large in twips as at 1x, and the painter draws the denser glyphs at the 1x
// places, so a layout does not move when its window changes screens.
TextMeasurer& SystemTextMeasurer();

}  // namespace zel::ui
