/*
 * Finds a font file through fontconfig, opens it with FreeType, and measures or draws UTF-8 text
 * with it. Measure and Draw decode the text alike, skip characters that fail to load and add up
 * the same kind of advances, so a measured width fits what is drawn. Both load into the face's
 * single glyph slot, so each glyph must be used before the next is loaded.
 */
#include "tools/skin_art/preview_text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>
#include <vector>

namespace zel::art {
namespace {

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // Keeps the payload bits of the lead byte, and each following byte adds six more: 0xC3 0xB1
    // gives 3, then 3 * 64 + 0x31 = 0xF1. A sequence cut off by the end of the text yields the
    // bits read so far.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

std::string MatchFile(const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* file = nullptr;
  std::string path;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    // The string belongs to the match, so it is copied before the match is destroyed.
    path = reinterpret_cast<const char*>(file);
  }
  if (match) FcPatternDestroy(match);
  FcFini();  // a one-shot tool: give fontconfig's cache back rather than leave it to the exit
  if (path.empty()) throw std::runtime_error(std::string("no font for ") + family);
  return path;
}

}  // namespace

struct PreviewFont::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

PreviewFont::PreviewFont(const char* family, int pixel_size) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("FreeType failed");
  if (FT_New_Face(impl_->library, MatchFile(family).c_str(), 0, &impl_->face) != 0) {
    // The destructor does not run for a constructor that throws, so the library is released here.
    FT_Done_FreeType(impl_->library);
    throw std::runtime_error("cannot open the font");
  }
  FT_Set_Pixel_Sizes(impl_->face, 0, pixel_size);
}

PreviewFont::~PreviewFont() {
  // The face belongs to the library and has to go first.
  FT_Done_Face(impl_->face);
  FT_Done_FreeType(impl_->library);
}

int PreviewFont::Measure(std::string_view utf8) const {
  long width = 0;
  for (char32_t cp : Decode(utf8)) {
    if (FT_Load_Char(impl_->face, cp, FT_LOAD_DEFAULT) == 0) width += impl_->face->glyph->advance.x;
  }
  // Advances are in 1/64 pixel; the sum is rounded up once, so 1440 units (22.5 pixels) give 23.
  return static_cast<int>((width + 63) / 64);
}

void PreviewFont::Draw(Canvas& canvas, int x, int top, std::string_view utf8, Rgba color) const {
  FT_Face face = impl_->face;
  int baseline = top + static_cast<int>(face->size->metrics.ascender / 64);
  long pen = x * 64;
  for (char32_t cp : Decode(utf8)) {
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    int left = static_cast<int>(pen / 64) + face->glyph->bitmap_left;
    int row0 = baseline - face->glyph->bitmap_top;
    for (unsigned r = 0; r < bitmap.rows; ++r) {
      for (unsigned c = 0; c < bitmap.width; ++c) {
        int px = left + static_cast<int>(c), py = row0 + static_cast<int>(r);
        if (px < 0 || py < 0 || px >= canvas.Width() || py >= canvas.Height()) continue;
        // Rows are pitch bytes apart, which can exceed the width. The byte is the glyph's
        // coverage, scaled to 0..1 for the mix.
        double coverage = bitmap.buffer[r * bitmap.pitch + c] / 255.0;
        canvas.At(px, py) = Mix(canvas.At(px, py), color, coverage);
      }
    }
    pen += face->glyph->advance.x;
  }
}

}  // namespace zel::art
