#include "ui/render/png_writer.h"

#include <png.h>

#include <bit>
#include <string>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/data/file_io.h"

namespace zel::ui {
namespace {

static_assert(std::endian::native == std::endian::little,
              "rows are handed to libpng as bytes R G B A");

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  throw Error(kErrFileIo, kToolkitSource, path + ": cannot write: " + why);
}

void AppendToString(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

void NoFlush(png_structp) {}

// libpng reports errors by longjmp; keep everything with a destructor outside this frame.
bool Encode(std::string* out, const Framebuffer& frame, PngPacking packing,
            std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, out, AppendToString, NoFlush);
  png_set_IHDR(png, info, frame.Width(), frame.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (packing == PngPacking::kQuick) {
    // libpng's default tries every row filter on every row and compresses at zlib's level 6:
    // about three times the cost of the one fixed filter and level 3 for a third more bytes,
    // and the frame written at start-up is on the way to the demo's first picture.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 3);
  } else {
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  }
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void WritePng(const Framebuffer& frame, const std::string& path, PngPacking packing) {
  if (frame.Width() <= 0 || frame.Height() <= 0) Fail(path, "the frame is empty");
  std::vector<png_bytep> rows(frame.Height());
  for (int y = 0; y < frame.Height(); ++y) {
    // Pixels are 0xAABBGGRR, so on a little-endian machine the bytes are already R G B A.
    rows[y] = reinterpret_cast<png_bytep>(const_cast<uint32_t*>(frame.Row(y)));
  }
  // Encoded in memory first, so that the file is written in one piece or not at all.
  std::string encoded;
  if (!Encode(&encoded, frame, packing, rows)) Fail(path, "encoding failed");
  WriteWholeFile(path, encoded);
}

}  // namespace zel::ui
