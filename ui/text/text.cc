#include "ui/text/text.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "ui/data/geometry.h"
#include "ui/text/font_face.h"
#include "ui/text/font_text_key.h"
#include "ui/text/text_shaper.h"

namespace zel::ui {
namespace {

// Labels re-measure the same few captions over and over; past this many distinct ones the
// memo starts afresh rather than growing without end.
constexpr size_t kMaxMemoEntries = 4096;
// Longer texts are measured every time so the memo's memory stays small.
constexpr size_t kMaxMemoTextBytes = 1024;

TextExtent MeasureWithFace(const Font& font, std::string_view utf8) {
  const std::shared_ptr<const ShapedText> shaped = ShapeText(font, utf8);
  const float line_height = static_cast<float>(shaped->face->LineHeightPx()) * kTwipsPerPixel;
  return {static_cast<float>(shaped->WidestPx()) * kTwipsPerPixel,
          static_cast<float>(shaped->lines.size()) * line_height};
}

class SystemMeasurer final : public TextMeasurer {
 public:
  TextExtent Measure(const Font& font, std::string_view utf8) override {
    {
      std::lock_guard lock(mutex_);
      if (auto it = memo_.find(FontTextProbe{font, utf8}); it != memo_.end()) return it->second;
    }
    // Measured outside the lock: shaping has its own, and font resolution may be slow.
    const TextExtent extent = MeasureWithFace(font, utf8);
    if (utf8.size() <= kMaxMemoTextBytes) {
      std::lock_guard lock(mutex_);
      if (memo_.size() >= kMaxMemoEntries) memo_.clear();
      memo_.emplace(KeyOf(font, utf8), extent);
    }
    return extent;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<FontTextKey, TextExtent, FontTextHash, FontTextEqual> memo_;
};

}  // namespace

TextMeasurer& SystemTextMeasurer() {
  // Never destroyed, like the face cache it sits on.
  static SystemMeasurer* measurer = new SystemMeasurer;
  return *measurer;
}

}  // namespace zel::ui
