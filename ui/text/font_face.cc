#include "ui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/platform/font_lookup.h"
#include "ui/text/glyph_raster.h"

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

int PixelSizeFor(float points) {
  const double pixels = std::round(static_cast<double>(points) * kDpi / kPointsPerInch);
  if (!std::isfinite(pixels) || points <= 0 || pixels > kMaxPixelSize) {
    Fail(kErrOverflow, "font size out of range: " + std::to_string(points) + " pt");
  }
  return std::max(1, static_cast<int>(pixels));
}

int CeilPx(FT_Pos value_64) { return static_cast<int>((value_64 + 63) >> 6); }

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) Fail(kErrFontNotFound, "FreeType could not be initialised");
    return lib;
  }();
  return library;
}

FaceFile Resolve(const std::string& family, bool bold) {
  std::optional<FaceFile> found = platform::MatchFace(family, bold);
  if (!found) Fail(kErrFontNotFound, "no installed font face for \"" + family + "\"");
  return *std::move(found);
}

// The largest fixed size not above `pixel_size`, or else the smallest one: colour faces come
// in one or a few bitmap sizes, and scaling down loses less than scaling up.
int StrikeFor(FT_Face face, int pixel_size) {
  int best = 0;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    const FT_Pos ppem = face->available_sizes[i].y_ppem;
    const FT_Pos best_ppem = face->available_sizes[best].y_ppem;
    const bool fits = ppem <= pixel_size * 64, best_fits = best_ppem <= pixel_size * 64;
    if (fits != best_fits ? fits : (fits ? ppem > best_ppem : ppem < best_ppem)) best = i;
  }
  return best;
}

hb_font_funcs_t* AdvanceFuncs();

class FreeTypeFace final : public FontFace {
 public:
  FreeTypeFace(const FaceFile& file, int pixel_size)
      : path_(file.path), family_(file.family), pixel_size_(pixel_size), embolden_(file.embolden) {
    if (FT_New_Face(Library(), path_.c_str(), file.index, &face_) != 0) {
      Fail(kErrFontNotFound, "FreeType cannot open font file " + path_);
    }
    if (!SetSize()) {
      FT_Done_Face(face_);
      Fail(kErrFontNotFound, "font file " + path_ + " has no size " + std::to_string(pixel_size));
    }
    if (family_.empty() && face_->family_name != nullptr) family_ = face_->family_name;
    const FT_Size_Metrics& m = face_->size->metrics;
    ascender_px_ = CeilPx(Scaled(m.ascender));
    // The rounded height can come out a pixel short of ascender plus descender; taking the
    // larger keeps descenders of text drawn at the ascender baseline inside the line.
    line_height_px_ =
        std::max(CeilPx(Scaled(m.height)), ascender_px_ + CeilPx(-Scaled(m.descender)));
    shaping_ = CreateShapingFont(file.index);
    if (shaping_ == nullptr) {
      FT_Done_Face(face_);
      Fail(kErrFontNotFound, "HarfBuzz cannot read font file " + path_);
    }
  }
  ~FreeTypeFace() override {
    hb_font_destroy(shaping_);
    FT_Done_Face(face_);
  }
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

  const GlyphBitmap& GlyphAt(uint32_t glyph_index) override {
    std::lock_guard lock(mutex_);
    return ForIndex(glyph_index);
  }

  bool Covers(char32_t codepoint) override {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaping_, codepoint, &glyph) && glyph != 0;
  }

  hb_font_t* ShapingFont() override { return shaping_; }

  // HarfBuzz asks for the advances of a whole run at once; one lock serves them all.
  void Advances(unsigned count, const hb_codepoint_t* glyph, unsigned glyph_stride,
                hb_position_t* advance, unsigned advance_stride) {
    std::lock_guard lock(mutex_);
    for (unsigned i = 0; i < count; ++i) {
      *advance = ForIndex(*glyph).advance_64;
      glyph = reinterpret_cast<const hb_codepoint_t*>(reinterpret_cast<const char*>(glyph) +
                                                      glyph_stride);
      advance = reinterpret_cast<hb_position_t*>(reinterpret_cast<char*>(advance) + advance_stride);
    }
  }

 private:
  // Outline faces take any size; bitmap-only (colour) faces take their nearest fixed size,
  // and their glyphs are scaled from it.
  bool SetSize() {
    if (FT_IS_SCALABLE(face_) || face_->num_fixed_sizes == 0) {
      return FT_Set_Pixel_Sizes(face_, 0, pixel_size_) == 0;
    }
    const int strike = StrikeFor(face_, pixel_size_);
    if (FT_Select_Size(face_, strike) != 0) return false;
    bitmap_scale_ = pixel_size_ * 64.0 / static_cast<double>(face_->available_sizes[strike].y_ppem);
    return true;
  }

  FT_Pos Scaled(FT_Pos value_64) const {
    return static_cast<FT_Pos>(std::lround(static_cast<double>(value_64) * bitmap_scale_));
  }

  // HarfBuzz reads the tables itself from the same file; the em is the pixel size in 1/64.
  hb_font_t* CreateShapingFont(int index) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path_.c_str());
    if (blob == nullptr) return nullptr;
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    hb_blob_destroy(blob);
    hb_font_t* parent = hb_font_create(face);
    hb_face_destroy(face);
    hb_font_set_scale(parent, pixel_size_ * 64, pixel_size_ * 64);
    hb_font_t* font = hb_font_create_sub_font(parent);
    hb_font_destroy(parent);
    hb_font_set_funcs(font, AdvanceFuncs(), this, nullptr);
    hb_font_make_immutable(font);
    return font;
  }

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
    if (index < low_index_.size() && low_index_[index] != nullptr) return *low_index_[index];
    auto it = by_index_.find(index);
    if (it == by_index_.end()) it = by_index_.emplace(index, Load(index)).first;
    if (index < low_index_.size()) low_index_[index] = &it->second;
    return it->second;
  }

  GlyphBitmap Load(FT_UInt index) {
    glyph_loads.fetch_add(1, std::memory_order_relaxed);
    if (!LoadAndRender(index) && (index == 0 || !LoadAndRender(0))) {
      Fail(kErrFontNotFound, "font file " + path_ + " has no usable glyph");
    }
    const FT_GlyphSlot slot = face_->glyph;
    GlyphBitmap glyph;
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
      CopyColor(slot->bitmap, std::min(1.0, bitmap_scale_), glyph);
    } else {
      CopyCoverage(slot->bitmap, glyph);
    }
    glyph.left = static_cast<int>(std::lround(slot->bitmap_left * bitmap_scale_));
    glyph.top = static_cast<int>(std::lround(slot->bitmap_top * bitmap_scale_));
    glyph.advance_64 = static_cast<int>(Scaled(slot->advance.x));
    return glyph;
  }

  bool LoadAndRender(FT_UInt index) {
    const FT_Int32 flags = FT_HAS_COLOR(face_) ? FT_LOAD_DEFAULT | FT_LOAD_COLOR
                                               : FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face_, index, flags) != 0) return false;
    if (embolden_) FT_GlyphSlot_Embolden(face_->glyph);
    return FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0;
  }

  std::string path_;
  std::string family_;
  int pixel_size_;
  bool embolden_;
  double bitmap_scale_ = 1.0;  // from a colour face's fixed size to the pixel size
  int ascender_px_ = 0;
  int line_height_px_ = 0;
  FT_Face face_ = nullptr;
  hb_font_t* shaping_ = nullptr;

  // FreeType faces are not thread-safe, and the caches below are filled lazily.
  std::mutex mutex_;
  // Captions are nearly all Latin-1, so those codepoints skip hashing.
  std::array<const GlyphBitmap*, 256> low_{};
  std::unordered_map<char32_t, const GlyphBitmap*> high_;
  // Shaping asks by glyph index; the glyphs of Latin text have low ones and skip hashing too.
  std::array<const GlyphBitmap*, 1024> low_index_{};
  // Bitmaps are kept per glyph, not per codepoint, so the cache is bounded by the face's glyph
  // count. Node-based, so references handed out survive rehashing.
  std::unordered_map<FT_UInt, GlyphBitmap> by_index_;
};

void AdvancesOf(hb_font_t*, void* face, unsigned count, const hb_codepoint_t* glyph,
                unsigned glyph_stride, hb_position_t* advance, unsigned advance_stride, void*) {
  static_cast<FreeTypeFace*>(face)->Advances(count, glyph, glyph_stride, advance, advance_stride);
}

// Everything but the advances comes from HarfBuzz's own reading of the font.
hb_font_funcs_t* AdvanceFuncs() {
  static hb_font_funcs_t* funcs = [] {
    hb_font_funcs_t* f = hb_font_funcs_create();
    hb_font_funcs_set_glyph_h_advances_func(f, &AdvancesOf, nullptr, nullptr);
    hb_font_funcs_make_immutable(f);
    return f;
  }();
  return funcs;
}

class FaceCache {
 public:
  FontFace& For(const Font& font) {
    const int pixel_size = PixelSizeFor(font.size);
    std::lock_guard lock(mutex_);
    auto by_font_key = std::make_tuple(font.name, pixel_size, font.bold);
    if (auto it = by_font_.find(by_font_key); it != by_font_.end()) return *it->second;
    FreeTypeFace& face = ForFileLocked(ResolveCached(font.name, font.bold), pixel_size);
    by_font_.emplace(std::move(by_font_key), &face);
    return face;
  }

  FontFace& ForFile(const FaceFile& file, const Font& font) {
    const int pixel_size = PixelSizeFor(font.size);
    std::lock_guard lock(mutex_);
    return ForFileLocked(file, pixel_size);
  }

 private:
  FreeTypeFace& ForFileLocked(const FaceFile& file, int pixel_size) {
    auto face_key = std::make_tuple(file.path, file.index, pixel_size, file.embolden);
    auto it = faces_.find(face_key);
    if (it == faces_.end()) {
      it = faces_.emplace(face_key, std::make_unique<FreeTypeFace>(file, pixel_size)).first;
    }
    return *it->second;
  }

  const FaceFile& ResolveCached(const std::string& family, bool bold) {
    auto key = std::make_pair(family, bold);
    auto it = resolved_.find(key);
    if (it == resolved_.end()) it = resolved_.emplace(key, Resolve(family, bold)).first;
    return it->second;
  }

  std::mutex mutex_;
  std::map<std::pair<std::string, bool>, FaceFile> resolved_;
  std::map<std::tuple<std::string, int, int, bool>, std::unique_ptr<FreeTypeFace>> faces_;
  // Several family names resolve to one file; this skips resolution for names seen before.
  std::map<std::tuple<std::string, int, bool>, FreeTypeFace*> by_font_;
};

FaceCache& Cache() {
  // Never destroyed: faces are handed out by reference for the life of the process, also to
  // code that runs during static destruction.
  static FaceCache* cache = new FaceCache;
  return *cache;
}

}  // namespace

FontFace& FontFace::For(const Font& font) { return Cache().For(font); }

FontFace& FontFace::ForFile(const FaceFile& file, const Font& font) {
  return Cache().ForFile(file, font);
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
