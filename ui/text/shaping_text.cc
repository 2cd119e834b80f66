/*
 * Decodes a line and filters it in place: control characters go, and so do marks beyond
 * kMaxMarksPerBase in one row. A character that ends a row resets the count, while one that passes
 * through is kept without resetting it, so joiners placed between marks do not start a new row.
 */
#include "ui/text/shaping_text.h"

#include <hb.h>

#include "ui/data/utf8.h"
#include "ui/text/text_shaper.h"

namespace zel::ui {
namespace {

// What a character does to a row of marks.
enum class InRow { kEnds, kCounts, kPassesThrough };

InRow RoleOf(hb_unicode_funcs_t* unicode, char32_t cp) {
  // Nearly every character of nearly every caption is a starter below the combining range.
  if (cp < 0x300) return cp == 0xAD ? InRow::kPassesThrough : InRow::kEnds;
  if (hb_unicode_combining_class(unicode, cp) != 0) return InRow::kCounts;
  switch (hb_unicode_general_category(unicode, cp)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return InRow::kCounts;
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
      return InRow::kPassesThrough;
    default:
      return InRow::kEnds;
  }
}

}  // namespace

std::u32string ShapingText(std::string_view utf8_line) {
  std::u32string text = DecodeUtf8(utf8_line);
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  size_t kept = 0;
  size_t marks_in_row = 0;
  for (char32_t cp : text) {
    if (IsControl(cp)) continue;
    switch (RoleOf(unicode, cp)) {
      case InRow::kEnds:
        marks_in_row = 0;
        break;
      case InRow::kCounts:
        // Continues the loop over the text, not just the switch, so the surplus mark is not
        // stored.
        if (++marks_in_row > kMaxMarksPerBase) continue;
        break;
      case InRow::kPassesThrough:
        break;
    }
    // kept never passes the read position, so no unread character is overwritten.
    text[kept++] = cp;
  }
  text.resize(kept);
  return text;
}

}  // namespace zel::ui
