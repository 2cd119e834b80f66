// The display order of one line of a caption by the Unicode bidirectional algorithm.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zel::ui {

struct BidiLine {
  // Per character: its resolved embedding level (odd is right to left) and its position from
  // the left when displayed. Both empty when nothing in the line runs right to left, so that
  // the line shows as it is stored.
  std::vector<uint8_t> levels;
  std::vector<uint32_t> visual_position;

  bool Reordered() const { return !levels.empty(); }
};

// The paragraph direction comes from the line's first strong character, left to right when
// it has none.
BidiLine AnalyzeBidi(std::u32string_view line);

}  // namespace zel::ui
