// DecodeGif: the first image of a GIF placed on its logical screen.
//
// The decoder walks the records itself instead of slurping the whole file: only the first
// image is wanted, later frames of a hostile file never get allocated, and the rows of an
// interlaced image are put in place here, whatever the giflib release does on its own.
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_decoders.h"
#include "ui/pictures/picture_limits.h"

namespace zel::ui {
namespace {

// A canvas past these limits is refused before anything is allocated for it: 16M pixels
// are 64 MiB of RGBA, far beyond any skin or icon.
constexpr int kMaxSide = kMaxPictureSide;
constexpr int64_t kMaxPixels = int64_t{1} << 24;
constexpr uint32_t kOpaque = 0xFF000000u;

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
  throw Error(kErrInvalidPicture, kToolkitSource, std::string(name) + ": " + std::string(reason));
}

std::string ReasonFor(int gif_error) {
  switch (gif_error) {
    case D_GIF_ERR_NOT_GIF_FILE:
      return "not a GIF file";
    case D_GIF_ERR_READ_FAILED:
    case D_GIF_ERR_NO_SCRN_DSCR:
    case D_GIF_ERR_NO_IMAG_DSCR:
      return "truncated GIF data";
    case D_GIF_ERR_EOF_TOO_SOON:
      return "the image data ends before the image is complete";
    case D_GIF_ERR_WRONG_RECORD:
      return "unknown GIF record";
    case D_GIF_ERR_IMAGE_DEFECT:
      return "defective image data";
    default:
      break;
  }
  const char* text = GifErrorString(gif_error);
  return text != nullptr ? text : "GIF error " + std::to_string(gif_error);
}

struct MemoryReader {
  std::span<const uint8_t> bytes;
  size_t offset = 0;
};

// A short count tells giflib the data ended; it then fails with D_GIF_ERR_READ_FAILED.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int length) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  size_t wanted = length > 0 ? static_cast<size_t>(length) : 0;
  size_t count = std::min(wanted, reader->bytes.size() - reader->offset);
  if (count > 0) std::memcpy(out, reader->bytes.data() + reader->offset, count);
  reader->offset += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

bool FitsCanvas(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         width * height <= kMaxPixels;
}

// Row of the image that the n-th stored line of an interlaced image belongs to.
int InterlacedRow(int n, int height) {
  static constexpr std::array<std::pair<int, int>, 4> kPasses{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
  for (auto [start, step] : kPasses) {
    int rows = start < height ? (height - start + step - 1) / step : 0;
    if (n < rows) return start + n * step;
    n -= rows;
  }
  return height - 1;  // unreachable for n < height
}

// Index -> pixel. Indexes the colour map does not cover come out opaque black, so no index
// a file can hold reads outside the map.
std::array<uint32_t, 256> MakePalette(const ColorMapObject* map, int transparent_index) {
  std::array<uint32_t, 256> palette;
  palette.fill(kOpaque);
  int count = map != nullptr ? std::clamp(map->ColorCount, 0, 256) : 0;
  for (int i = 0; i < count; ++i) {
    const GifColorType& c = map->Colors[i];
    palette[i] = kOpaque | uint32_t{c.Blue} << 16 | uint32_t{c.Green} << 8 | uint32_t{c.Red};
  }
  if (transparent_index >= 0 && transparent_index < 256) palette[transparent_index] = 0;
  return palette;
}

class FirstImageDecoder {
 public:
  FirstImageDecoder(GifFileType* gif, std::string_view name) : gif_(gif), name_(name) {}

  PicturePtr Decode() {
    if (!FitsCanvas(gif_->SWidth, gif_->SHeight)) {
      Fail(name_, "unsupported screen size " + std::to_string(gif_->SWidth) + " x " +
                      std::to_string(gif_->SHeight));
    }
    int transparent_index = -1;
    for (;;) {
      GifRecordType type = UNDEFINED_RECORD_TYPE;
      Check(DGifGetRecordType(gif_, &type));
      if (type == IMAGE_DESC_RECORD_TYPE) return ReadImage(transparent_index);
      if (type == EXTENSION_RECORD_TYPE) {
        ReadExtension(transparent_index);
      } else {
        Fail(name_, "the file holds no image");
      }
    }
  }

 private:
  void Check(int result) const {
    if (result == GIF_ERROR) Fail(name_, ReasonFor(gif_->Error));
  }

  // A graphic control extension sets the transparency of the image that follows it.
  void ReadExtension(int& transparent_index) {
    int code = 0;
    GifByteType* block = nullptr;
    Check(DGifGetExtension(gif_, &code, &block));
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
      GraphicsControlBlock gcb;
      if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) {
        transparent_index = gcb.TransparentColor;
      }
    }
    while (block != nullptr) Check(DGifGetExtensionNext(gif_, &block));
  }

  PicturePtr ReadImage(int transparent_index) {
    Check(DGifGetImageDesc(gif_));
    const GifImageDesc& desc = gif_->Image;
    if (!FitsCanvas(desc.Width, desc.Height)) {
      Fail(name_, "unsupported image size " + std::to_string(desc.Width) + " x " +
                      std::to_string(desc.Height));
    }
    const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif_->SColorMap;
    std::array<uint32_t, 256> palette = MakePalette(map, transparent_index);
    std::vector<uint32_t> canvas(static_cast<size_t>(gif_->SWidth) * gif_->SHeight, 0);
    std::vector<GifPixelType> line(desc.Width);
    for (int n = 0; n < desc.Height; ++n) {
      Check(DGifGetLine(gif_, line.data(), desc.Width));
      int row = desc.Interlace ? InterlacedRow(n, desc.Height) : n;
      PlaceRow(line, desc.Top + row, desc.Left, palette, canvas);
    }
    return std::make_shared<const Picture>(gif_->SWidth, gif_->SHeight, std::move(canvas));
  }

  // Parts of the image outside the logical screen are clipped away.
  void PlaceRow(const std::vector<GifPixelType>& line, int y, int left,
                const std::array<uint32_t, 256>& palette, std::vector<uint32_t>& canvas) const {
    if (y < 0 || y >= gif_->SHeight || left >= gif_->SWidth) return;
    int count = std::min(static_cast<int>(line.size()), gif_->SWidth - left);
    uint32_t* out = canvas.data() + static_cast<size_t>(y) * gif_->SWidth + left;
    for (int x = 0; x < count; ++x) out[x] = palette[line[x]];
  }

  GifFileType* gif_;
  std::string_view name_;
};

}  // namespace

PicturePtr DecodeGifNamed(std::span<const uint8_t> bytes, std::string_view name) {
  if (bytes.empty()) Fail(name, "no data (empty file)");
  MemoryReader reader{bytes};
  int error = D_GIF_SUCCEEDED;
  GifPtr gif(DGifOpen(&reader, ReadFromMemory, &error));
  if (!gif) Fail(name, ReasonFor(error));
  return FirstImageDecoder(gif.get(), name).Decode();
}

PicturePtr DecodeGif(std::span<const uint8_t> bytes) { return DecodeGifNamed(bytes, kMemoryName); }

}  // namespace zel::ui
