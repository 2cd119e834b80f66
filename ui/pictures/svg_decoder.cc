// DecodeSvg: an SVG drawing, kept as a vector and rasterised for each density a surface asks
// for. The drawing may not reach outside itself (no external files, images, style sheets or
// entities); the decoder helper makes its pixels, apart from the host and in limited time.
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_decoders.h"
#include "ui/pictures/picture_limits.h"
#include "ui/pictures/svg_helper.h"

namespace zel::ui {
namespace {

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
  throw Error(kErrInvalidPicture, kToolkitSource, std::string(name) + ": " + std::string(reason));
}

size_t SkipSpaces(std::string_view text, size_t i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' ||
                             text[i] == '\n' || text[i] == '"' || text[i] == '\'')) {
    ++i;
  }
  return i;
}

// Inline data the SVG library decodes as a raster picture. Anything else inline (above all a
// nested SVG, which the library would parse without this scan) is refused like a file.
bool RasterData(std::string_view data) {
  static constexpr std::string_view kRasterTypes[] = {"image/png", "image/jpeg", "image/jpg",
                                                      "image/gif"};
  for (std::string_view type : kRasterTypes) {
    if (data.size() <= type.size()) continue;
    const char after = data[type.size()];
    if ((after == ';' || after == ',') &&
        std::equal(type.begin(), type.end(), data.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        })) {
      return true;
    }
  }
  return false;
}

bool Internal(std::string_view text, size_t i) {
  const std::string_view rest = text.substr(std::min(i, text.size()));
  if (rest.starts_with('#')) return true;
  return rest.starts_with("data:") && RasterData(rest.substr(5));
}

// Every reference an SVG can make: href attributes (images, uses, XInclude), url() in styles
// and attributes, style sheet imports, and entity declarations. Only references into the
// document itself or to an inline raster picture pass. Text that merely looks like one fails too,
// which costs nothing a drawing needs.
std::optional<std::string> ExternalReference(std::string_view text) {
  // The scan reads the text as UTF-8. In UTF-16 or UTF-32 every name would slip past it, so
  // such a file is refused; a NUL byte never occurs in UTF-8 text.
  if (text.find('\0') != std::string_view::npos) return "text that is not UTF-8";
  for (size_t at = text.find("href"); at != std::string_view::npos;
       at = text.find("href", at + 4)) {
    size_t i = at + 4;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    if (i >= text.size() || text[i] != '=') continue;
    if (!Internal(text, SkipSpaces(text, i + 1))) return "an href to outside the drawing";
  }
  for (size_t at = text.find("url("); at != std::string_view::npos;
       at = text.find("url(", at + 4)) {
    if (!Internal(text, SkipSpaces(text, at + 4))) return "a url() to outside the drawing";
  }
  if (text.find("@import") != std::string_view::npos) return "a style sheet import";
  if (text.find("<!ENTITY") != std::string_view::npos) return "an entity declaration";
  return std::nullopt;
}

// librsvg aborts its process (a panic across its C interface) on some convolution filters:
// one whose kernel lists 400 numbers or more, unless its order is exactly 400 cells. The
// helper's abort is a refusal already; finding the name first spares a run and says why. A
// name cannot be written with character references, so finding it in the text is enough;
// icons lose nothing they use.
std::optional<std::string> FilterThatAborts(std::string_view text) {
  if (text.find("feConvolveMatrix") != std::string_view::npos) return "a convolution filter";
  return std::nullopt;
}

// The drawing is kept as its bytes: each density is a run of the decoder helper of its own.
class SvgArt final : public VectorArt {
 public:
  SvgArt(std::span<const uint8_t> bytes, std::string name)
      : bytes_(bytes.begin(), bytes.end()), name_(std::move(name)) {}

  PicturePtr Rasterize(int width, int height) const override {
    CheckPictureSize(width, height, name_);
    DecoderReply drawn = RunSvgHelper(FindSvgHelper(name_), bytes_, width, height, name_);
    return std::make_shared<const Picture>(width, height, std::move(drawn.rgba));
  }

 private:
  std::vector<uint8_t> bytes_;
  std::string name_;
};

}  // namespace

PicturePtr DecodeSvgNamed(std::span<const uint8_t> bytes, std::string_view name) {
  if (bytes.empty()) Fail(name, "no data (empty file)");
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (std::optional<std::string> reference = ExternalReference(text)) {
    Fail(name, "the SVG is refused: it holds " + *reference);
  }
  if (std::optional<std::string> filter = FilterThatAborts(text)) {
    Fail(name,
         "the SVG is refused: it holds " + *filter + ", which the SVG library cannot draw safely");
  }
  // One run gives the drawing's own size and its pixels at that size.
  DecoderReply drawn = RunSvgHelper(FindSvgHelper(name), bytes, 0, 0, name);
  // Its size was not known before the run: the room of a load in progress is asked now.
  CheckPictureSize(drawn.width, drawn.height, name);
  auto art = std::make_shared<const SvgArt>(bytes, std::string(name));
  return std::make_shared<const Picture>(drawn.width, drawn.height, std::move(drawn.rgba),
                                         std::move(art));
}

PicturePtr DecodeSvg(std::span<const uint8_t> bytes) { return DecodeSvgNamed(bytes, kMemoryName); }

}  // namespace zel::ui
