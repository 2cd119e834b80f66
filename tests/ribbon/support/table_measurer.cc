/*
 * Gives layout tests text sizes that do not depend on the font.
 */
#include "tests/ribbon/support/table_measurer.h"

#include <algorithm>

namespace zel::test_support {

ui::TextExtent TableMeasurer::Measure(const ui::Font& /*font*/, std::string_view utf8) {
  const auto lines = ui::SplitLines(utf8);
  const float height = line_height_ * static_cast<float>(lines.size());
  if (auto it = widths_.find(utf8); it != widths_.end()) return {it->second, height};
  size_t longest = 0;
  // Counts decoded characters, not bytes; with the defaults, two lines of 2 and 3 characters
  // measure 270 by 360.
  for (std::string_view line : lines) longest = std::max(longest, ui::DecodeUtf8(line).size());
  return {char_width_ * static_cast<float>(longest), height};
}

}  // namespace zel::test_support
