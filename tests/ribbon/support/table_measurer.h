// A text measurer that answers from a table, so a layout test can give captions exact widths
// and line heights whatever fonts the machine has. Texts not in the table get a width
// proportional to their longest line and one line height per line.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/text/text.h"

namespace zel::test_support {

class TableMeasurer : public ui::TextMeasurer {
 public:
  // `line_height` is the height of one line of any text; `char_width` the width of one
  // character of a text that is not in the table.
  explicit TableMeasurer(float line_height = 180, float char_width = 90)
      : line_height_(line_height), char_width_(char_width) {}

  // A caption measuring `width` twips on every line, as many lines high as it has.
  void Set(std::string text, float width) { widths_[std::move(text)] = width; }

  ui::TextExtent Measure(const ui::Font& font, std::string_view utf8) override;

 private:
  float line_height_;
  float char_width_;
  std::map<std::string, float, std::less<>> widths_;
};

}  // namespace zel::test_support
