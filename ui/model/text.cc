#include "ui/model/text.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "ui/model/font_face.h"
#include "ui/model/font_text_key.h"
#include "ui/model/geometry.h"
#include "ui/model/text_shaper.h"

namespace zel::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Labels re-measure the same few captions over and over; past this many distinct ones the
// memo starts afresh rather than growing without end.
constexpr size_t kMaxMemoEntries = 4096;
// Longer texts are measured every time so the memo's memory stays small.
constexpr size_t kMaxMemoTextBytes = 1024;

struct Decoded {
  char32_t codepoint;
  size_t length;  // bytes consumed
};

// One step of strict UTF-8 decoding. A malformed sequence yields U+FFFD for its maximal valid
// prefix (at least one byte), so the next decode starts at the byte that broke it.
Decoded DecodeOne(std::string_view text, size_t at) {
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
    return {kReplacement, 1};
  }
  for (size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return {kReplacement, i};
    const auto byte = static_cast<uint8_t>(text[at + i]);
    if (byte < low || byte > high) return {kReplacement, i};
    cp = (cp << 6) | (byte & 0x3F);
    low = 0x80, high = 0xBF;
  }
  return {cp, length};
}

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

TextExtent MeasureWithFace(const Font& font, std::string_view utf8, double scale) {
  const std::shared_ptr<const ShapedText> shaped = ShapeText(ScaledFont(font, scale), utf8);
  // Denser pixels are smaller twips: text measured at 2x is as wide in twips as at 1x, save
  // for what hinting at the other size changes.
  const float twips_per_pixel =
      scale == 1 ? kTwipsPerPixel : static_cast<float>(kTwipsPerPixel / scale);
  const float line_height = static_cast<float>(shaped->face->LineHeightPx()) * twips_per_pixel;
  return {static_cast<float>(shaped->WidestPx()) * twips_per_pixel,
          static_cast<float>(shaped->lines.size()) * line_height};
}

class SystemMeasurer final : public TextMeasurer {
 public:
  explicit SystemMeasurer(double scale) : scale_(scale) {}

  TextExtent Measure(const Font& font, std::string_view utf8) override {
    {
      std::lock_guard lock(mutex_);
      if (auto it = memo_.find(FontTextProbe{font, utf8}); it != memo_.end()) return it->second;
    }
    // Measured outside the lock: shaping has its own, and font resolution may be slow.
    const TextExtent extent = MeasureWithFace(font, utf8, scale_);
    if (utf8.size() <= kMaxMemoTextBytes) {
      std::lock_guard lock(mutex_);
      if (memo_.size() >= kMaxMemoEntries) memo_.clear();
      memo_.emplace(KeyOf(font, utf8), extent);
    }
    return extent;
  }

 private:
  const double scale_;
  std::mutex mutex_;
  std::unordered_map<FontTextKey, TextExtent, FontTextHash, FontTextEqual> memo_;
};

}  // namespace

TextMeasurer& SystemTextMeasurer() {
  // Never destroyed, like the face cache it sits on.
  static SystemMeasurer* measurer = new SystemMeasurer(1);
  return *measurer;
}

TextMeasurer& SystemTextMeasurer(double scale) {
  if (scale == 1) return SystemTextMeasurer();
  static std::mutex mutex;
  static auto* by_scale = new std::map<double, std::unique_ptr<SystemMeasurer>>;
  std::lock_guard lock(mutex);
  std::unique_ptr<SystemMeasurer>& measurer = (*by_scale)[scale];
  if (!measurer) measurer = std::make_unique<SystemMeasurer>(scale);
  return *measurer;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t pos = text.find("\r\n"); pos != std::string_view::npos;
       pos = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, pos - start));
    start = pos + 2;
  }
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
  out.reserve(text.size());
  for (char32_t cp : DecodeUtf8(text)) AppendUtf8(cp, out);
  return out;
}

}  // namespace zel::ui
