/*
 * Flattens a canvas into tightly packed RGBA bytes, row by row from the top, then runs libpng's
 * simplified writer over them twice: once to learn the size, once to fill the buffer.
 */
#include "tools/skin_art/png_writer.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace zel::art {

std::vector<uint8_t> EncodePng(const Canvas& canvas) {
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(canvas.Width()) * canvas.Height() * 4);
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      Rgba p = canvas.At(x, y);
      // A fully clear pixel has no colour worth keeping; zero keeps the files stable.
      if (p.a == 0) p = kClear;
      rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.Width());
  image.height = static_cast<png_uint_32>(canvas.Height());
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // This libpng macro takes the image and size by name and adds the & itself; a row stride of 0
  // means rows without padding.
  if (!png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("libpng cannot size the image: ") + image.message);
  }
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("libpng cannot encode the image: ") + image.message);
  }
  // The second call stores the length really written, so any surplus is cut off.
  bytes.resize(size);
  return bytes;
}

}  // namespace zel::art
