// DecodePng: any PNG libpng reads (palette, grey, 16-bit, with or without alpha or a
// transparent colour) as 8-bit RGBA.
#include <png.h>

#include <string>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_decoders.h"
#include "ui/pictures/picture_limits.h"

namespace zel::ui {
namespace {

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
  throw Error(kErrInvalidPicture, kToolkitSource, std::string(name) + ": " + std::string(reason));
}

// Frees libpng's state on every way out, the failures included.
struct ImageReader {
  png_image image{};
  ImageReader() { image.version = PNG_IMAGE_VERSION; }
  ~ImageReader() { png_image_free(&image); }
  std::string Message() const { return image.message[0] != '\0' ? image.message : "bad PNG"; }
};

}  // namespace

PicturePtr DecodePngNamed(std::span<const uint8_t> bytes, std::string_view name) {
  if (bytes.empty()) Fail(name, "no data (empty file)");
  ImageReader reader;
  if (png_image_begin_read_from_memory(&reader.image, bytes.data(), bytes.size()) == 0) {
    Fail(name, "not a readable PNG file: " + reader.Message());
  }
  // The header states the size; nothing is allocated for the pixels before it passes.
  CheckPictureSize(reader.image.width, reader.image.height, name);
  reader.image.format = PNG_FORMAT_RGBA;  // bytes R, G, B, A: the picture's 0xAABBGGRR
  const int width = static_cast<int>(reader.image.width);
  const int height = static_cast<int>(reader.image.height);
  std::vector<uint32_t> rgba(static_cast<size_t>(width) * height);
  if (png_image_finish_read(&reader.image, nullptr, rgba.data(), width * 4, nullptr) == 0) {
    Fail(name, "defective PNG data: " + reader.Message());
  }
  return std::make_shared<const Picture>(width, height, std::move(rgba));
}

PicturePtr DecodePng(std::span<const uint8_t> bytes) { return DecodePngNamed(bytes, kMemoryName); }

}  // namespace zel::ui
