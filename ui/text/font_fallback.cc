#include "ui/text/font_fallback.h"

#include <exception>
#include <optional>

#include "ui/platform/font_lookup.h"
#include "ui/text/fallback_cache.h"
#include "ui/text/font_face.h"

namespace zel::ui {
namespace {

// Enough for every character of the captions of many windows in many scripts at once.
constexpr size_t kMaxEntries = 1 << 14;

FontFace* Find(const Font& font, char32_t codepoint) {
  std::optional<FaceFile> file = platform::MatchFaceCovering(font.name, font.bold, codepoint);
  if (!file) return nullptr;
  try {
    return &FontFace::ForFile(*file, font);
  } catch (const std::exception&) {
    return nullptr;  // a face file FreeType cannot open draws nothing; the caller's does
  }
}

}  // namespace

FontFace* FallbackFace(const Font& font, char32_t codepoint) {
  // Never destroyed, like the faces it points to.
  static FallbackCache* cache = new FallbackCache(kMaxEntries, &Find);
  return cache->For(font, codepoint);
}

}  // namespace zel::ui
