// Outside text (paths, library messages, captions) made safe to print: nothing in it can drive
// a terminal, start a line of its own or turn the text around it.
#pragma once

#include <string>
#include <string_view>

namespace zel::ui {

// Which characters an echo writes as "\u{XXXX}" (hex, at least four digits).
enum class EchoEscapes {
  // The C0 controls (tab, CR and LF among them), DEL and the C1 controls.
  kControls,
  // Those, the bidirectional controls (U+200E/F, U+202A to U+202E, U+2066 to U+2069) and
  // the line and paragraph separators (U+2028/9), for text that is one field of a line.
  kControlsAndLayout,
};

// `text` with the characters `which` names escaped and invalid UTF-8 replaced by U+FFFD;
// ordinary text comes out byte for byte as it went in.
std::string EscapeForEcho(std::string_view text, EchoEscapes which = EchoEscapes::kControls);

// Whether `codepoint` is a C0 control, DEL or a C1 control.
bool IsControlCharacter(char32_t codepoint);

// Whether `codepoint` is a bidirectional control or a line or paragraph separator.
bool IsLayoutControl(char32_t codepoint);

// Appends "\u{XXXX}" for `codepoint`.
void AppendCodepointEscape(char32_t codepoint, std::string& out);

// Appends "\xHH" for a control character (below U+0100), the older form some echoes keep.
void AppendByteEscape(char32_t codepoint, std::string& out);

}  // namespace zel::ui
