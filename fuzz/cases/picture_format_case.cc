// PNG and SVG decoding fed arbitrary bytes, and the decoded picture drawn for a denser screen.
#include <string>

#include "fuzz/cases/cases.h"
#include "fuzz/cases/ribbon_watch.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_limits.h"

namespace zel::fuzz {
namespace {

void CheckDecoded(const ui::PicturePtr& picture) {
  if (!picture) throw InvariantBroken("a decode returned no picture and raised nothing");
  const int w = picture->Width();
  const int h = picture->Height();
  if (w <= 0 || h <= 0 || w > ui::kMaxPictureSide || h > ui::kMaxPictureSide ||
      picture->Pixels().size() != static_cast<size_t>(w) * h) {
    throw InvariantBroken("a picture of " + std::to_string(w) + " x " + std::to_string(h) +
                          " holds " + std::to_string(picture->Pixels().size()) + " pixels");
  }
  // A denser drawing is either made or the 1x one stands in; it never fails the caller.
  const ui::Picture::Choice choice = picture->BestFor(1.5);
  if (!choice.pixels || choice.pixels->Pixels().empty()) {
    throw InvariantBroken("no drawing for a 1.5x screen");
  }
}

#ifdef _WIN32
constexpr bool kSvgRefused = true;
#else
constexpr bool kSvgRefused = false;
#endif

template <typename Decode>
void RunDecode(std::span<const uint8_t> data, Decode decode) {
  try {
    CheckDecoded(decode(data));
  } catch (const ui::Error& error) {
    // Windows has no SVG decoder, and its refusal is an answer too.
    const bool svg_refused = kSvgRefused && error.Number() == ui::kErrSvgUnsupported;
    if (error.Number() != ui::kErrInvalidPicture && !svg_refused) {
      throw InvariantBroken("a bad picture raised " + std::to_string(error.Number()));
    }
  }
}

}  // namespace

void RunPngCase(std::span<const uint8_t> data) { RunDecode(data, ui::DecodePng); }

void RunSvgCase(std::span<const uint8_t> data) { RunDecode(data, ui::DecodeSvg); }

}  // namespace zel::fuzz
