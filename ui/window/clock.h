// Arithmetic on a window's millisecond clock. A host may pass any amount of time, and the
// clock stops at the last millisecond there is rather than wrapping round to the past.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zel::ui {

// The time `ms` after `now_ms` (a clock never runs backwards: negative counts as zero), or the
// largest time when that lies past it.
constexpr int64_t ClockAfter(int64_t now_ms, int64_t ms) {
  constexpr int64_t kEnd = std::numeric_limits<int64_t>::max();
  ms = std::max<int64_t>(ms, 0);
  return now_ms > kEnd - ms ? kEnd : now_ms + ms;
}

}  // namespace zel::ui
