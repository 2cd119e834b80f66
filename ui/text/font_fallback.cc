#include "ui/text/font_fallback.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

#include "ui/platform/font_lookup.h"
#include "ui/text/font_face.h"

namespace zel::ui {
namespace {

// Arbitrary text could name every codepoint there is; past this many the answers start afresh.
constexpr size_t kMaxEntries = 1 << 16;

class FallbackCache {
 public:
  FontFace* For(const Font& font, char32_t codepoint) {
    std::lock_guard lock(mutex_);
    auto key = std::make_tuple(font.name, font.size, font.bold, codepoint);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    FontFace* face = nullptr;
    std::optional<FaceFile> file = platform::MatchFaceCovering(font.name, font.bold, codepoint);
    if (file) {
      try {
        face = &FontFace::ForFile(*file, font);
      } catch (const std::exception&) {
        face = nullptr;  // a face file FreeType cannot open draws nothing; the caller's does
      }
    }
    if (faces_.size() >= kMaxEntries) faces_.clear();
    faces_.emplace(std::move(key), face);
    return face;
  }

 private:
  std::mutex mutex_;
  std::map<std::tuple<std::string, float, bool, char32_t>, FontFace*> faces_;
};

}  // namespace

FontFace* FallbackFace(const Font& font, char32_t codepoint) {
  // Never destroyed, like the faces it points to.
  static FallbackCache* cache = new FallbackCache;
  return cache->For(font, codepoint);
}

}  // namespace zel::ui
