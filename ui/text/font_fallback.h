// Which installed face draws a character that a caption's own face lacks.
#pragma once

#include "ui/text/font.h"

namespace zel::ui {

class FontFace;

// The best installed face that has `codepoint`, preferring the font's family and weight, at
// the font's size; null when no installed face has it. Asked of fontconfig once per font and
// codepoint, then kept, misses too, among the most recently used answers (FallbackCache);
// thread-safe.
FontFace* FallbackFace(const Font& font, char32_t codepoint);

}  // namespace zel::ui
