/*
 * Turns a described picture into PNG bytes in memory through libpng. EncodePng makes the libpng
 * calls in the order the format needs (header, palette, transparency, rows, end), while Append
 * gathers the output in the vector that is returned. An error raised by libpng after the setjmp
 * jumps back to it and leaves as std::runtime_error.
 */
#include "tests/ui/support/png_bytes.h"

#include <png.h>

#include <stdexcept>

namespace zel::test_support {
namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

int SamplesPerPixel(int color_type) {
  switch (color_type) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

}  // namespace

std::vector<uint8_t> EncodePng(const PngImage& image) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng could not write the test picture");
  }
  // Hands `out` to Append as the io pointer; with no flush function, libpng uses its default.
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_IHDR(png, info, image.width, image.height, image.bit_depth, image.color_type,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!image.palette.empty()) {
    std::vector<png_color> colors;
    // Takes whole triples: 7 palette bytes give two colours and the seventh is left out.
    for (size_t i = 0; i + 2 < image.palette.size(); i += 3) {
      colors.push_back({image.palette[i], image.palette[i + 1], image.palette[i + 2]});
    }
    png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
  }
  if (!image.alpha.empty()) {
    png_set_tRNS(png, info, image.alpha.data(), static_cast<int>(image.alpha.size()), nullptr);
  }
  png_write_info(png, info);
  // An RGBA row of 2 pixels at 8 bits takes 2 * 4 * 8 / 8 = 8 bytes, so row y starts at sample
  // byte 8 * y.
  const size_t row_bytes =
      static_cast<size_t>(image.width) * SamplesPerPixel(image.color_type) * image.bit_depth / 8;
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, const_cast<png_bytep>(image.samples.data() + y * row_bytes));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace zel::test_support
