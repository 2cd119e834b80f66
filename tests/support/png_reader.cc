/*
 * Opens a PNG, has libpng's simplified API decode it into a framebuffer sized from the image
 * header, and turns a failure of either step into an exception naming the path.
 */
#include "tests/support/png_reader.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zel::test_support {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors by longjmp: nothing with a destructor lives in this frame.
bool Decode(std::FILE* file, ui::Framebuffer& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_stdio(&image, file)) return false;
  // Asking for RGBA makes libpng convert other colour types, so the buffer needs exactly four
  // bytes per pixel.
  image.format = PNG_FORMAT_RGBA;
  out.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
  if (out.Width() == 0 || out.Height() == 0) {
    png_image_free(&image);
    return false;
  }
  // The rows are written as one block from row 0; the stride counts bytes here, so a picture 3
  // pixels wide advances 12 per row.
  const bool ok = png_image_finish_read(&image, nullptr, const_cast<uint32_t*>(out.Row(0)),
                                        static_cast<png_int_32>(out.Width() * 4), nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace

ui::Framebuffer ReadPng(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw std::runtime_error("cannot open " + path);
  ui::Framebuffer frame;
  if (!Decode(file.get(), frame)) throw std::runtime_error("cannot decode PNG " + path);
  return frame;
}

}  // namespace zel::test_support
