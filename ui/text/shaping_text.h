// The characters of one caption line as the shaper sees them: decoded, without control
// characters, and in the stream-safe form, so that no text costs more to shape than its
// length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zel::ui {

// Combining marks kept in a row after one base character, as the stream-safe text format
// counts non-starters (UAX #15): no script stacks more than a handful, and HarfBuzz looks back
// over the whole row for each mark it places.
constexpr size_t kMaxMarksPerBase = 30;

// The line decoded (bad bytes as U+FFFD), its C0 and C1 controls dropped, and every mark past
// kMaxMarksPerBase in a row dropped too. A mark is a non-starter (a character of non-zero
// canonical combining class) or any other combining mark (general category M: a Thai vowel
// sign of class zero stacks and costs the same). Format characters and unassigned code points
// (a soft hyphen, a joiner, a direction mark) stay and neither count nor end a row, since
// HarfBuzz looks through them too; any other character ends it, and a row also starts at the
// line's start.
//
// Dropping rather than breaking the row with a grapheme joiner keeps the glyph count, and so
// the cost of drawing, bounded by the base characters, and the width of a caption the same
// however many marks are piled on. Text with no such row is only decoded and stripped of
// controls; the clusters the shaper reports count the characters returned here.
std::u32string ShapingText(std::string_view utf8_line);

}  // namespace zel::ui
