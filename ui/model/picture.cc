/*
 * Builds a picture from a row-by-row buffer of 32-bit pixels, refusing one of the wrong length,
 * and notes at construction whether a pixel has a zero top byte and which rows hold a single
 * value.
 */
#include "ui/model/picture.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ui/model/error.h"
#include "ui/model/error_numbers.h"

namespace zel::ui {
namespace {

// Rejecting a mismatched buffer here keeps Row() and At() from reading past its end.
std::vector<uint32_t> CheckedPixels(int width, int height, std::vector<uint32_t> rgba) {
  // The factors are widened before they are multiplied, so a large size does not overflow int.
  if (width < 0 || height < 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    throw Error(kErrInvalidPicture, kToolkitSource,
                "picture of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels given " + std::to_string(rgba.size()) + " pixels");
  }
  return rgba;
}

std::vector<uint8_t> UniformRows(int width, int height, const std::vector<uint32_t>& rgba) {
  std::vector<uint8_t> uniform(static_cast<size_t>(height));
  // Without columns there is no first pixel to read, so the rows stay marked 0.
  if (width <= 0) return uniform;
  for (int y = 0; y < height; ++y) {
    const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * width;
    uniform[static_cast<size_t>(y)] =
        std::all_of(row, row + width, [first = *row](uint32_t pixel) { return pixel == first; });
  }
  return uniform;
}

}  // namespace

// Both scans read rgba_, so the class must declare it before them.
Picture::Picture(int width, int height, std::vector<uint32_t> rgba)
    : width_(width),
      height_(height),
      rgba_(CheckedPixels(width, height, std::move(rgba))),
      has_transparency_(std::any_of(rgba_.begin(), rgba_.end(),
                                    [](uint32_t pixel) { return (pixel >> 24) == 0; })),
      uniform_rows_(UniformRows(width_, height_, rgba_)) {}

}  // namespace zel::ui
