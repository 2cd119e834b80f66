// LoadPicture and DecodePicture: which decoder a file goes to, its density, and the limits
// every picture file is held to.
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_budget.h"
#include "ui/pictures/picture_decoders.h"
#include "ui/pictures/picture_limits.h"
#include "ui/platform/whole_file.h"

namespace zel::ui {
namespace {

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
  throw Error(kErrInvalidPicture, kToolkitSource, std::string(name) + ": " + std::string(reason));
}

// Stops as soon as the file proves too large, so a huge file is never held in memory; a FIFO,
// a device or a socket is refused before a byte is read, and never waited on.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  platform::FileRead read =
      platform::ReadFileCapped(path, static_cast<size_t>(kMaxPictureFileBytes));
  switch (read.failure) {
    case platform::FileRead::Failure::kNone:
      return std::vector<uint8_t>(read.bytes.begin(), read.bytes.end());
    case platform::FileRead::Failure::kOpen:
    case platform::FileRead::Failure::kRead:
      Fail(path, read.error.text);
    case platform::FileRead::Failure::kNotRegular:
      Fail(path, "it is not a regular file (a FIFO, a device or a socket)");
    case platform::FileRead::Failure::kTooLarge:
      break;
  }
  Fail(path, "the file is larger than " + std::to_string(kMaxPictureFileBytes >> 20) + " MiB");
}

bool StartsWith(std::span<const uint8_t> bytes, std::string_view magic) {
  return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

// An SVG is XML: after an optional byte order mark and white space, its first character is
// '<'. No GIF or PNG starts that way.
bool LooksLikeSvg(std::span<const uint8_t> bytes) {
  size_t i = StartsWith(bytes, "\xEF\xBB\xBF") ? 3 : 0;
  while (i < bytes.size() && std::strchr(" \t\r\n", bytes[i]) != nullptr && bytes[i] != 0) ++i;
  return i < bytes.size() && bytes[i] == '<';
}

PicturePtr AtDensity(PicturePtr decoded, double density) {
  if (density == 1 || decoded->IsVector()) return decoded;
  return CombineDensities({{density, std::move(decoded)}});
}

// A GIF's logical screen, little-endian after the signature, is the size of its picture; the
// decoder judges a bad one, this only holds a good one to the room before it is allocated.
void CheckGifRoom(std::span<const uint8_t> bytes, std::string_view name) {
  if (bytes.size() < 10) return;
  CheckPictureRoom(bytes[6] | bytes[7] << 8, bytes[8] | bytes[9] << 8, name);
}

PicturePtr DecodeFormat(std::span<const uint8_t> bytes, double density, std::string_view name) {
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) {
    return AtDensity(DecodePngNamed(bytes, name), density);
  }
  if (LooksLikeSvg(bytes)) return DecodeSvgNamed(bytes, name);
  CheckGifRoom(bytes, name);
  return AtDensity(DecodeGifNamed(bytes, name), density);
}

PicturePtr DecodeAny(std::span<const uint8_t> bytes, double density, std::string_view name) {
  if (!(density > 0) || density > 8) Fail(name, "a density must lie above 0 and at most 8");
  if (static_cast<int64_t>(bytes.size()) > kMaxPictureFileBytes) {
    Fail(name, "the data is larger than " + std::to_string(kMaxPictureFileBytes >> 20) + " MiB");
  }
  // Whatever the decoders and the resampling ask for, a refusal of memory is the picture's
  // refusal, like any other reason it cannot be made.
  try {
    return DecodeFormat(bytes, density, name);
  } catch (const std::bad_alloc&) {
    Fail(name, "there is not enough memory to decode it");
  } catch (const std::length_error&) {
    Fail(name, "there is not enough memory to decode it");
  }
}

}  // namespace

void CheckPictureSize(int64_t width, int64_t height, std::string_view what) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      width * height * 4 > kMaxDecodedPictureBytes) {
    Fail(what,
         "unsupported picture size " + std::to_string(width) + " x " + std::to_string(height));
  }
  CheckPictureRoom(width, height, what);
}

PicturePtr DecodePicture(std::span<const uint8_t> bytes, double density) {
  return DecodeAny(bytes, density, kMemoryName);
}

PicturePtr LoadPicture(const std::string& path) {
  const double named = DensityFromName(path);
  return LoadPicture(path, named > 0 ? named : 1);
}

PicturePtr LoadPicture(const std::string& path, double density) {
  std::vector<uint8_t> bytes = ReadWholeFile(path);
  return DecodeAny(bytes, density, path);
}

// The decoders refuse what the file's header shows will not fit; the whole picture (a denser
// drawing brings its 1x one too) is held to the room once it is made.
PicturePtr DecodeInRoom(std::span<const uint8_t> bytes, double density, std::string_view name,
                        const PictureRoom& room) {
  PicturePtr decoded;
  {
    const ScopedPictureRoom scope(room);
    decoded = DecodeAny(bytes, density, name);
  }
  CheckRoom(room, DecodedBytes(*decoded), name);
  return decoded;
}

PicturePtr LoadPicture(const std::string& path, double density, const PictureRoom& room) {
  std::vector<uint8_t> bytes = ReadWholeFile(path);
  return DecodeInRoom(bytes, density, path, room);
}

PicturePtr DecodePicture(std::span<const uint8_t> bytes, double density, const PictureRoom& room) {
  return DecodeInRoom(bytes, density, kMemoryName, room);
}

}  // namespace zel::ui
