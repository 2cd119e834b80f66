/*
 * Turns UTF-8 into code points and back, and cuts captions into lines. Decoding walks the text
 * with DecodeOne, which also reports how many bytes it used, so damage costs a U+FFFD and the walk
 * goes on right behind it. SanitizeUtf8 is the round trip through both directions.
 */
#include "ui/data/utf8.h"

#include <cstdint>

namespace zel::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codepoint;
  size_t length;  // bytes consumed
};

// One step of strict UTF-8 decoding. A malformed sequence yields U+FFFD for its maximal valid
// prefix (at least one byte), so the next decode starts at the byte that broke it.
Decoded DecodeOne(std::string_view text, size_t at) {
  // Plain char may be signed; without the cast, bytes from 0x80 up would turn negative and pass
  // the ASCII test.
  const auto lead = static_cast<uint8_t>(text[at]);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  char32_t cp = 0;
  // The bounds on the second byte exclude overlongs, surrogates and values past U+10FFFF.
  uint8_t low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // No sequence starts with a continuation byte (80 to BF), with C0 or C1, or with F5 and above.
    return {kReplacement, 1};
  }
  for (size_t i = 1; i < length; ++i) {
    // A text that ends inside a sequence gives one replacement for the bytes present: a final E2
    // 82 returns length 2.
    if (at + i >= text.size()) return {kReplacement, i};
    const auto byte = static_cast<uint8_t>(text[at + i]);
    if (byte < low || byte > high) return {kReplacement, i};
    cp = (cp << 6) | (byte & 0x3F);
    // Only the second byte has narrowed bounds; later ones may be anything from 80 to BF.
    low = 0x80, high = 0xBF;
  }
  return {cp, length};
}

}  // namespace

// The lead byte carries the top bits and each following byte six more: U+20AC becomes E2 82 AC.
void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The views point into `text`, so its bytes must outlive the result.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t pos = text.find("\r\n"); pos != std::string_view::npos;
       pos = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, pos - start));
    start = pos + 2;
  }
  // A text ending in CR LF therefore gets an empty last line.
  lines.push_back(text.substr(start));
  return lines;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const Decoded d = DecodeOne(text, at);
    out.push_back(d.codepoint);
    at += d.length;
  }
  return out;
}

std::string SanitizeUtf8(std::string_view text) {
  std::string out;
  // Only a first guess: a lone bad byte grows to the three bytes of U+FFFD.
  out.reserve(text.size());
  for (char32_t cp : DecodeUtf8(text)) AppendUtf8(cp, out);
  return out;
}

}  // namespace zel::ui
