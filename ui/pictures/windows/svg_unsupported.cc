// The Windows build has no SVG decoder (librsvg is not built for it): an SVG picture is refused
// with an error of its own, so that a skin or a design can tell it from an unreadable file and
// ship a PNG in its place. Every other picture decodes as anywhere else.
#include <string>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture_decoders.h"

namespace zel::ui {

PicturePtr DecodeSvgNamed(std::span<const uint8_t> bytes, std::string_view name) {
  throw Error(kErrSvgUnsupported, kToolkitSource,
              std::string(name) + ": SVG pictures are not supported on Windows; use a PNG");
}

PicturePtr DecodeSvg(std::span<const uint8_t> bytes) { return DecodeSvgNamed(bytes, kMemoryName); }

}  // namespace zel::ui
