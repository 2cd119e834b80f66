// The small UTF-8 helpers shared by labels, the renderer, dumps and JSON checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zel::ui {

// Lines of a caption: a carriage return followed by a line feed starts a new line; a lone
// CR or LF stays in its line, a control character with no glyph and no width. Always at least
// one (possibly empty) line.
std::vector<std::string_view> SplitLines(std::string_view text);

// UTF-8 decoding that never fails: every invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Appends the UTF-8 bytes of `cp`, which must be a Unicode scalar value.
void AppendUtf8(char32_t cp, std::string& out);

// The same text re-encoded as valid UTF-8 (bad bytes replaced by U+FFFD).
std::string SanitizeUtf8(std::string_view text);

}  // namespace zel::ui
