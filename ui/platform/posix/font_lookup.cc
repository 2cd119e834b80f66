#include "ui/platform/font_lookup.h"

#include <fontconfig/fontconfig.h>

namespace zel::platform {
namespace {

FcPattern* RequestFor(const std::string& family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_NORMAL);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  return pattern;
}

// Substitutes, matches and reads the file back; takes ownership of `pattern`. fontconfig ranks
// coverage above the family but still answers with its best face when none has the character,
// so a fallback answer is checked against the chosen face's own character set.
std::optional<FaceFile> Match(FcPattern* pattern, bool bold, const char32_t* must_cover) {
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* file = nullptr;
  if (match == nullptr || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
    if (match != nullptr) FcPatternDestroy(match);
    return std::nullopt;
  }
  FcCharSet* charset = nullptr;
  if (must_cover != nullptr &&
      (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) != FcResultMatch ||
       !FcCharSetHasChar(charset, *must_cover))) {
    FcPatternDestroy(match);
    return std::nullopt;
  }
  FaceFile found;
  found.path = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
  FcChar8* family = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
    found.family = reinterpret_cast<const char*>(family);
  }
  FcBool embolden = FcFalse;
  FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
  found.embolden = bold && embolden;
  FcPatternDestroy(match);
  return found;
}

}  // namespace

std::optional<FaceFile> MatchFace(const std::string& family, bool bold) {
  return Match(RequestFor(family, bold), bold, nullptr);
}

std::optional<FaceFile> MatchFaceCovering(const std::string& family, bool bold,
                                          char32_t codepoint) {
  FcPattern* pattern = RequestFor(family, bold);
  FcCharSet* charset = FcCharSetCreate();
  FcCharSetAddChar(charset, codepoint);
  FcPatternAddCharSet(pattern, FC_CHARSET, charset);
  FcCharSetDestroy(charset);
  return Match(pattern, bold, &codepoint);
}

}  // namespace zel::platform
