/*
 * Finds installed fonts through DirectWrite and reports each as a file path, a face index, a
 * family name and whether bold has to be faked. A lookup turns a family name into an index in the
 * system collection, the index into a font, and the font into its file. When a character must be
 * covered, the family asked for is tried first, then the system's fallback, then the installed
 * families one by one. The factory and the collection are created once and shared; the helpers use
 * the collection unchecked, so both public functions test SystemFonts() for null before calling
 * them.
 */
#include "ui/platform/font_lookup.h"

#include <dwrite_2.h>
#include <windows.h>

#include <array>
#include <string_view>

#include "ui/platform/windows/text_analysis_source.h"
#include "ui/platform/windows/wide_text.h"

namespace zel::platform {
namespace {

// A COM pointer released when it goes.
template <class Interface>
class Com {
 public:
  Com() = default;
  // A copy would release the same reference a second time.
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  // For calls that store a new reference through a pointer. Pass it only while the holder is
  // empty: a pointer already held would be overwritten without being released.
  Interface** Out() { return &pointer_; }
  Interface* operator->() const { return pointer_; }
  Interface* Get() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

 private:
  Interface* pointer_ = nullptr;
};

// fontconfig answers a family the machine lacks with its configured stand-in; these are the
// stand-ins it is configured with on Debian, for the families skins and designs name.
struct Substitute {
  std::wstring_view family;
  std::wstring_view instead;
};
constexpr std::array kSubstitutes{
    Substitute{L"Verdana", L"DejaVu Sans"},        Substitute{L"Tahoma", L"DejaVu Sans"},
    Substitute{L"Arial", L"DejaVu Sans"},          Substitute{L"Helvetica", L"DejaVu Sans"},
    Substitute{L"Segoe UI", L"DejaVu Sans"},       Substitute{L"MS Sans Serif", L"DejaVu Sans"},
    Substitute{L"sans-serif", L"DejaVu Sans"},     Substitute{L"Times New Roman", L"DejaVu Serif"},
    Substitute{L"serif", L"DejaVu Serif"},         Substitute{L"Courier New", L"DejaVu Sans Mono"},
    Substitute{L"monospace", L"DejaVu Sans Mono"},
};
// What fontconfig falls back to for any other family.
constexpr std::array<std::wstring_view, 4> kDefaultFamilies{L"DejaVu Sans", L"Segoe UI", L"Arial",
                                                            L"Tahoma"};

// Created on the first call and kept until the process ends. A failure is kept as well: later
// calls return the same null without trying again.
IDWriteFactory2* Factory() {
  static IDWriteFactory2* factory = [] {
    IDWriteFactory2* made = nullptr;
    DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory2),
                        reinterpret_cast<IUnknown**>(&made));
    return made;
  }();
  return factory;
}

// One collection serves the whole process, so an index found by FindFamily means the same family
// in FontOfFamily. Null when there is no factory, which is why a non-null collection also proves
// that Factory() is usable.
IDWriteFontCollection* SystemFonts() {
  static IDWriteFontCollection* fonts = [] {
    IDWriteFontCollection* collection = nullptr;
    if (Factory() != nullptr) Factory()->GetSystemFontCollection(&collection, FALSE);
    return collection;
  }();
  return fonts;
}

bool FindFamily(std::wstring_view name, UINT32& index) {
  BOOL exists = FALSE;
  // The view need not end in a null, which FindFamilyName requires.
  const std::wstring family(name);
  // A missing family is not an error to DirectWrite: the call succeeds and only `exists` tells.
  return SUCCEEDED(SystemFonts()->FindFamilyName(family.c_str(), &index, &exists)) && exists;
}

// The installed family for `family`, after the substitutions fontconfig would make.
bool FamilyIndex(const std::string& family, UINT32& index) {
  const std::wstring wanted = WideFromUtf8(family);
  if (FindFamily(wanted, index)) return true;
  for (const Substitute& substitute : kSubstitutes) {
    // Compared without regard to case. With no Arial installed, "arial" matches the Arial entry
    // and gives DejaVu Sans; if that is missing too, the loop runs on and the default families are
    // tried.
    if (CompareStringOrdinal(substitute.family.data(), static_cast<int>(substitute.family.size()),
                             wanted.c_str(), static_cast<int>(wanted.size()), TRUE) == CSTR_EQUAL &&
        FindFamily(substitute.instead, index)) {
      return true;
    }
  }
  for (std::wstring_view fallback : kDefaultFamilies) {
    if (FindFamily(fallback, index)) return true;
  }
  // With none of the names installed, the first family of the collection has to do; this fails
  // only when the collection is empty.
  index = 0;
  return SystemFonts()->GetFontFamilyCount() > 0;
}

std::string FamilyName(IDWriteFont* font) {
  Com<IDWriteFontFamily> family;
  Com<IDWriteLocalizedStrings> names;
  if (FAILED(font->GetFontFamily(family.Out())) || FAILED(family->GetFamilyNames(names.Out()))) {
    return {};
  }
  UINT32 index = 0;
  BOOL exists = FALSE;
  // Without an English name the first one listed is taken.
  if (FAILED(names->FindLocaleName(L"en-us", &index, &exists)) || !exists) index = 0;
  UINT32 length = 0;
  if (FAILED(names->GetStringLength(index, &length))) return {};
  // The length leaves out the terminating null, but GetString needs room for it: "Arial" has
  // length 5, is read into 6 units and is cut back to 5.
  std::wstring name(length + 1, L'\0');
  if (FAILED(names->GetString(index, name.data(), length + 1))) return {};
  name.resize(length);
  return Utf8FromWide(name);
}

// The font's file as FreeType opens it: only fonts on a local disk have a path.
std::optional<FaceFile> FileOf(IDWriteFont* font, bool bold) {
  Com<IDWriteFontFace> face;
  UINT32 count = 1;
  Com<IDWriteFontFile> file;
  if (FAILED(font->CreateFontFace(face.Out())) || FAILED(face->GetFiles(&count, file.Out())) ||
      !file) {
    return std::nullopt;
  }
  // The key points into data owned by `file`, so `file` has to stay held until the path has been
  // read.
  const void* key = nullptr;
  UINT32 key_size = 0;
  Com<IDWriteFontFileLoader> loader;
  Com<IDWriteLocalFontFileLoader> local;
  // The path can be asked only of the local file loader; a font served by another loader fails the
  // QueryInterface and yields nothing.
  if (FAILED(file->GetReferenceKey(&key, &key_size)) || FAILED(file->GetLoader(loader.Out())) ||
      FAILED(loader->QueryInterface(__uuidof(IDWriteLocalFontFileLoader),
                                    reinterpret_cast<void**>(local.Out())))) {
    return std::nullopt;
  }
  UINT32 length = 0;
  if (FAILED(local->GetFilePathLengthFromKey(key, key_size, &length))) return std::nullopt;
  std::wstring path(length + 1, L'\0');
  if (FAILED(local->GetFilePathFromKey(key, key_size, path.data(), length + 1))) {
    return std::nullopt;
  }
  path.resize(length);
  FaceFile found;
  found.path = Utf8FromWide(path);
  found.index = static_cast<int>(face->GetIndex());
  found.family = FamilyName(font);
  // A bold request may have matched a lighter face: Regular (400) gets emboldened, while SemiBold
  // (600) and heavier are used as they are.
  found.embolden = bold && font->GetWeight() < DWRITE_FONT_WEIGHT_SEMI_BOLD;
  return found;
}

// Gives the family's nearest match, not necessarily the weight asked for; FileOf compares the
// weight afterwards.
bool FontOfFamily(UINT32 index, bool bold, IDWriteFont** font) {
  Com<IDWriteFontFamily> family;
  return SUCCEEDED(SystemFonts()->GetFontFamily(index, family.Out())) &&
         SUCCEEDED(family->GetFirstMatchingFont(
             bold ? DWRITE_FONT_WEIGHT_BOLD : DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STRETCH_NORMAL,
             DWRITE_FONT_STYLE_NORMAL, font));
}

bool Covers(IDWriteFont* font, char32_t codepoint) {
  BOOL exists = FALSE;
  return SUCCEEDED(font->HasCharacter(codepoint, &exists)) && exists;
}

std::wstring Utf16Of(char32_t codepoint) {
  if (codepoint < 0x10000) return std::wstring(1, static_cast<wchar_t>(codepoint));
  // Characters above U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, whose high bits 0x3D
  // give 0xD83D and low ten bits 0x200 give 0xDE00.
  const char32_t offset = codepoint - 0x10000;
  return {static_cast<wchar_t>(0xD800 + (offset >> 10)),
          static_cast<wchar_t>(0xDC00 + (offset & 0x3FF))};
}

// What the system's fallback maps the character to from the family asked for.
bool MappedFont(const std::string& family, bool bold, char32_t codepoint, IDWriteFont** font) {
  Com<IDWriteFontFallback> fallback;
  if (FAILED(Factory()->GetSystemFontFallback(fallback.Out()))) return false;
  TextAnalysisSource text(Utf16Of(codepoint));
  UINT32 mapped = 0;
  FLOAT scale = 1;
  const std::wstring base = WideFromUtf8(family);
  // MapCharacters can succeed without finding a font, so the pointer is tested before Covers uses
  // it. The suggested scale is not passed on.
  return SUCCEEDED(fallback->MapCharacters(
             &text, 0, text.Length(), SystemFonts(), base.c_str(),
             bold ? DWRITE_FONT_WEIGHT_BOLD : DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL,
             DWRITE_FONT_STRETCH_NORMAL, &mapped, font, &scale)) &&
         *font != nullptr && Covers(*font, codepoint);
}

}  // namespace

// Does not check which characters the face has. Nothing is returned when no family can be found or
// the face has no local file.
std::optional<FaceFile> MatchFace(const std::string& family, bool bold) {
  UINT32 index = 0;
  Com<IDWriteFont> font;
  if (SystemFonts() == nullptr || !FamilyIndex(family, index) ||
      !FontOfFamily(index, bold, font.Out())) {
    return std::nullopt;
  }
  return FileOf(font.Get(), bold);
}

std::optional<FaceFile> MatchFaceCovering(const std::string& family, bool bold,
                                          char32_t codepoint) {
  if (SystemFonts() == nullptr) return std::nullopt;
  UINT32 index = 0;
  {
    // Each attempt has a holder of its own, because Out() must not be given one that is already
    // filled.
    Com<IDWriteFont> font;
    if (FamilyIndex(family, index) && FontOfFamily(index, bold, font.Out()) &&
        Covers(font.Get(), codepoint)) {
      return FileOf(font.Get(), bold);
    }
  }
  {
    Com<IDWriteFont> font;
    if (MappedFont(family, bold, codepoint, font.Out())) return FileOf(font.Get(), bold);
  }
  // The system's fallback knows the scripts it was made for; any installed face that has the
  // character will do, as it does for fontconfig.
  const UINT32 families = SystemFonts()->GetFontFamilyCount();
  // Goes in collection order and takes the first match, however little it resembles the family
  // asked for.
  for (UINT32 each = 0; each < families; ++each) {
    Com<IDWriteFont> font;
    if (FontOfFamily(each, bold, font.Out()) && Covers(font.Get(), codepoint)) {
      // A covering face without a local file is passed over and the search goes on.
      if (std::optional<FaceFile> found = FileOf(font.Get(), bold)) return found;
    }
  }
  return std::nullopt;
}

}  // namespace zel::platform
