/*
 * Rewrites text for printing: EscapeForEcho decodes it to code points, escapes those the chosen
 * set names and encodes the others again as UTF-8.
 */
#include "ui/data/echo_text.h"

#include <cstdio>

#include "ui/data/utf8.h"

namespace zel::ui {

bool IsControlCharacter(char32_t codepoint) {
  return codepoint < 0x20 || (codepoint >= 0x7F && codepoint <= 0x9F);
}

bool IsLayoutControl(char32_t codepoint) {
  return codepoint == 0x200E || codepoint == 0x200F || codepoint == 0x2028 || codepoint == 0x2029 ||
         (codepoint >= 0x202A && codepoint <= 0x202E) ||
         (codepoint >= 0x2066 && codepoint <= 0x2069);
}

void AppendCodepointEscape(char32_t codepoint, std::string& out) {
  // The longest code point, U+10FFFF, gives ten characters and the terminator, so 16 bytes are
  // enough.
  char escaped[16];
  std::snprintf(escaped, sizeof escaped, "\\u{%04X}", static_cast<unsigned>(codepoint));
  out += escaped;
}

void AppendByteEscape(char32_t codepoint, std::string& out) {
  char escaped[8];
  // The mask keeps two hex digits, so U+001B becomes \x1B; a code point above U+00FF would lose
  // its upper bits.
  std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(codepoint & 0xFF));
  out += escaped;
}

std::string EscapeForEcho(std::string_view text, EchoEscapes which) {
  std::string out;
  // Only a first guess, as each escape is longer than the character it replaces.
  out.reserve(text.size());
  for (char32_t codepoint : DecodeUtf8(text)) {
    if (IsControlCharacter(codepoint) ||
        (which == EchoEscapes::kControlsAndLayout && IsLayoutControl(codepoint))) {
      AppendCodepointEscape(codepoint, out);
    } else {
      AppendUtf8(codepoint, out);
    }
  }
  return out;
}

}  // namespace zel::ui
