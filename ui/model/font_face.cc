#include "ui/model/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

namespace zel::ui {
namespace {

// Larger sizes would make single glyph bitmaps of megabytes; nothing in a toolbar needs them.
constexpr int kMaxPixelSize = 1024;
constexpr double kDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

std::atomic<uint64_t> glyph_loads{0};

[[noreturn]] void Fail(int32_t number, const std::string& description) {
  throw Error(number, kToolkitSource, description);
}

int PixelSizeFor(float points, double scale) {
  const double pixels = std::round(static_cast<double>(points) * (kDpi * scale) / kPointsPerInch);
  if (!std::isfinite(pixels) || points <= 0 || pixels > kMaxPixelSize) {
    Fail(kErrOverflow, "font size out of range: " + std::to_string(points) + " pt");
  }
  return std::max(1, static_cast<int>(pixels));
}

int CeilPx(FT_Pos value_64) { return static_cast<int>((value_64 + 63) >> 6); }

// Copies a rendered FreeType bitmap into an 8-bit coverage buffer, whatever its row order
// and pixel mode (bitmap-only faces render one bit per pixel).
void CopyCoverage(const FT_Bitmap& bitmap, GlyphBitmap& out) {
  out.width = static_cast<int>(bitmap.width);
  out.rows = static_cast<int>(bitmap.rows);
  out.coverage.assign(static_cast<size_t>(out.width) * out.rows, 0);
  const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
  const int pitch = bitmap.pitch;
  for (int y = 0; y < out.rows; ++y) {
    const unsigned char* row =
        pitch >= 0 ? bitmap.buffer + y * pitch : bitmap.buffer + (out.rows - 1 - y) * -pitch;
    uint8_t* dst = out.coverage.data() + static_cast<size_t>(y) * out.width;
    for (int x = 0; x < out.width; ++x) {
      dst[x] = mono ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
    }
  }
}

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) Fail(kErrFontNotFound, "FreeType could not be initialised");
    return lib;
  }();
  return library;
}

// What fontconfig picked for a family and weight.
struct Resolved {
  std::string file;
  int index = 0;
  std::string family;
  bool embolden = false;  // fontconfig asks for synthetic bold when no bold face exists
};

Resolved Resolve(const std::string& family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_NORMAL);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);

  Resolved resolved;
  FcChar8* file = nullptr;
  if (match == nullptr || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
    if (match != nullptr) FcPatternDestroy(match);
    Fail(kErrFontNotFound, "no installed font face for \"" + family + "\"");
  }
  resolved.file = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match, FC_INDEX, 0, &resolved.index);
  FcChar8* found_family = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch) {
    resolved.family = reinterpret_cast<const char*>(found_family);
  }
  FcBool embolden = FcFalse;
  FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
  resolved.embolden = bold && embolden;
  FcPatternDestroy(match);
  return resolved;
}

class FreeTypeFace final : public FontFace {
 public:
  FreeTypeFace(const Resolved& resolved, int pixel_size)
      : path_(resolved.file),
        family_(resolved.family),
        pixel_size_(pixel_size),
        embolden_(resolved.embolden) {
    if (FT_New_Face(Library(), path_.c_str(), resolved.index, &face_) != 0) {
      Fail(kErrFontNotFound, "FreeType cannot open font file " + path_);
    }
    if (FT_Set_Pixel_Sizes(face_, 0, pixel_size) != 0) {
      FT_Done_Face(face_);
      Fail(kErrFontNotFound, "font file " + path_ + " has no size " + std::to_string(pixel_size));
    }
    if (family_.empty() && face_->family_name != nullptr) family_ = face_->family_name;
    const FT_Size_Metrics& m = face_->size->metrics;
    ascender_px_ = CeilPx(m.ascender);
    // The rounded height can come out a pixel short of ascender plus descender; taking the
    // larger keeps descenders of text drawn at the ascender baseline inside the line.
    line_height_px_ = std::max(CeilPx(m.height), ascender_px_ + CeilPx(-m.descender));
  }
  ~FreeTypeFace() override { FT_Done_Face(face_); }
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  const std::string& FilePath() const override { return path_; }
  const std::string& FamilyName() const override { return family_; }
  int PixelSize() const override { return pixel_size_; }
  int AscenderPx() const override { return ascender_px_; }
  int LineHeightPx() const override { return line_height_px_; }

  const GlyphBitmap& Glyph(char32_t codepoint) override {
    std::lock_guard lock(mutex_);
    return Cached(codepoint);
  }

  // Kerning is left out on purpose: text is drawn by advancing the pen by each glyph's own
  // advance, and the measured width must equal the drawn one.
  int LineWidthPx(std::u32string_view line) override {
    int64_t sum_64 = 0;
    std::lock_guard lock(mutex_);
    for (char32_t cp : line) sum_64 += Cached(cp).advance_64;
    return static_cast<int>((sum_64 + 32) >> 6);
  }

 private:
  const GlyphBitmap& Cached(char32_t cp) {
    if (cp < low_.size()) {
      if (low_[cp] == nullptr) low_[cp] = &ForIndex(FT_Get_Char_Index(face_, cp));
      return *low_[cp];
    }
    auto it = high_.find(cp);
    if (it == high_.end()) it = high_.emplace(cp, &ForIndex(FT_Get_Char_Index(face_, cp))).first;
    return *it->second;
  }

  // Index 0 is the face's .notdef glyph, which every missing codepoint shares.
  const GlyphBitmap& ForIndex(FT_UInt index) {
    auto it = by_index_.find(index);
    if (it == by_index_.end()) it = by_index_.emplace(index, Load(index)).first;
    return it->second;
  }

  GlyphBitmap Load(FT_UInt index) {
    glyph_loads.fetch_add(1, std::memory_order_relaxed);
    if (!LoadAndRender(index) && (index == 0 || !LoadAndRender(0))) {
      Fail(kErrFontNotFound, "font file " + path_ + " has no usable glyph");
    }
    const FT_GlyphSlot slot = face_->glyph;
    GlyphBitmap glyph;
    CopyCoverage(slot->bitmap, glyph);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance_64 = static_cast<int>(slot->advance.x);
    return glyph;
  }

  bool LoadAndRender(FT_UInt index) {
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (embolden_) FT_GlyphSlot_Embolden(face_->glyph);
    return FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0;
  }

  std::string path_;
  std::string family_;
  int pixel_size_;
  bool embolden_;
  int ascender_px_ = 0;
  int line_height_px_ = 0;
  FT_Face face_ = nullptr;

  // FreeType faces are not thread-safe, and the caches below are filled lazily.
  std::mutex mutex_;
  // Captions are nearly all Latin-1, so those codepoints skip hashing.
  std::array<const GlyphBitmap*, 256> low_{};
  std::unordered_map<char32_t, const GlyphBitmap*> high_;
  // Bitmaps are kept per glyph, not per codepoint, so the cache is bounded by the face's glyph
  // count. Node-based, so references handed out survive rehashing.
  std::unordered_map<FT_UInt, GlyphBitmap> by_index_;
};

class FaceCache {
 public:
  FontFace& For(const Font& font, double scale) {
    const int pixel_size = PixelSizeFor(font.size, scale);
    std::lock_guard lock(mutex_);
    auto by_font_key = std::make_tuple(font.name, pixel_size, font.bold);
    if (auto it = by_font_.find(by_font_key); it != by_font_.end()) return *it->second;

    const Resolved& resolved = ResolveCached(font.name, font.bold);
    auto face_key = std::make_tuple(resolved.file, resolved.index, pixel_size, font.bold);
    auto it = faces_.find(face_key);
    if (it == faces_.end()) {
      it = faces_.emplace(face_key, std::make_unique<FreeTypeFace>(resolved, pixel_size)).first;
    }
    by_font_.emplace(std::move(by_font_key), it->second.get());
    return *it->second;
  }

 private:
  const Resolved& ResolveCached(const std::string& family, bool bold) {
    auto key = std::make_pair(family, bold);
    auto it = resolved_.find(key);
    if (it == resolved_.end()) it = resolved_.emplace(key, Resolve(family, bold)).first;
    return it->second;
  }

  std::mutex mutex_;
  std::map<std::pair<std::string, bool>, Resolved> resolved_;
  std::map<std::tuple<std::string, int, int, bool>, std::unique_ptr<FreeTypeFace>> faces_;
  // Several family names resolve to one file; this skips resolution for names seen before.
  std::map<std::tuple<std::string, int, bool>, FreeTypeFace*> by_font_;
};

}  // namespace

FontFace& FontFace::For(const Font& font) { return For(font, 1); }

FontFace& FontFace::For(const Font& font, double scale) {
  // Never destroyed: faces are handed out by reference for the life of the process, also to
  // code that runs during static destruction.
  static FaceCache* cache = new FaceCache;
  return cache->For(font, scale);
}

uint64_t FontFace::GlyphLoads() { return glyph_loads.load(std::memory_order_relaxed); }

}  // namespace zel::ui

// g++ announces AddressSanitizer with a macro, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ZEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(ZEL_ADDRESS_SANITIZER)
// fontconfig 2.14 loses a few hundred bytes once while it parses its configuration files;
// without this every sanitized program that measures text would fail its leak check. The
// library is built without frame pointers, so the leak's stack shows nothing but the library
// itself and the excuse cannot be narrower than that.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
