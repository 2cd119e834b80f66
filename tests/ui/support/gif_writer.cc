/*
 * Encodes pictures given as palette indexes into GIF bytes in memory, through giflib. MakeGif
 * wraps a single picture with MakeImage and MakeContent and hands it to WriteGif, which opens the
 * encoder on a byte vector, writes the screen descriptor, then each image in turn, and closes it.
 * That order is the order of the format, and giflib writes as it goes. Errors from giflib are
 * thrown as std::runtime_error, and WriteGif closes the encoder before an error in the middle
 * leaves it.
 */
#include "tests/ui/support/gif_writer.h"

#include <gif_lib.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace zel::test_support {
namespace {

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using MapPtr = std::unique_ptr<ColorMapObject, MapDeleter>;

[[noreturn]] void Fail(const std::string& what, int gif_error) {
  const char* text = GifErrorString(gif_error);
  // GifErrorString returns null for a code it does not know, and a null pointer must not be
  // appended to a string.
  throw std::runtime_error("gif writer: " + what + ": " + (text ? text : "unknown error"));
}

MapPtr MakeMap(const std::vector<Rgb>& palette) {
  // No palette means no colour map, which giflib takes as a null pointer.
  if (palette.empty()) return nullptr;
  if (palette.size() > 256) throw std::runtime_error("gif writer: more than 256 colours");
  // giflib accepts only powers of two, so 5 colours get a map of 8 and a single colour gets one of
  // 2. The unused entries stay black.
  int size = 2;
  while (size < static_cast<int>(palette.size())) size *= 2;
  MapPtr map(GifMakeMapObject(size, nullptr));
  if (!map) throw std::runtime_error("gif writer: cannot make a colour map");
  for (size_t i = 0; i < palette.size(); ++i) {
    map->Colors[i] = GifColorType{palette[i].r, palette[i].g, palette[i].b};
  }
  return map;
}

// Stored line n of an interlaced image shows this row.
std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  // Four passes give each row exactly once. For a height of 10 they are 0 8, then 4, then 2 6,
  // then 1 3 5 7 9.
  const int kStarts[] = {0, 4, 2, 1};
  const int kSteps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kStarts[pass]; y < height; y += kSteps[pass]) rows.push_back(y);
  }
  return rows;
}

// giflib's output callback. UserData is the vector given to EGifOpen, and returning the full
// length tells giflib that the write succeeded.
int AppendToVector(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

void PutImage(GifFileType* gif, const GifImage& image) {
  // The row copies below trust width and height, so a short index list would be read past its end.
  if (image.indexes.size() != static_cast<size_t>(image.width) * image.height) {
    throw std::runtime_error("gif writer: indexes do not match the image size");
  }
  // Zero is a valid index, so only a negative value means no transparency. The extension applies
  // to the image that follows it and must be written before the descriptor.
  if (image.transparent_index >= 0) {
    GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, image.transparent_index};
    GifByteType extension[4];
    size_t length = EGifGCBToExtension(&gcb, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
        GIF_ERROR) {
      Fail("graphic control extension", gif->Error);
    }
  }
  // Null when the image has no palette of its own; it then uses the global one. giflib copies the
  // map, so this one may be freed on return.
  MapPtr local = MakeMap(image.local_palette);
  if (EGifPutImageDesc(gif, image.left, image.top, image.width, image.height, image.interlaced,
                       local.get()) == GIF_ERROR) {
    Fail("image descriptor", gif->Error);
  }
  std::vector<GifPixelType> line(image.width);  // giflib masks the line in place
  for (int y : RowOrder(image.height, image.interlaced)) {
    auto row = image.indexes.begin() + static_cast<ptrdiff_t>(y) * image.width;
    std::copy(row, row + image.width, line.begin());
    if (EGifPutLine(gif, line.data(), image.width) == GIF_ERROR) Fail("image line", gif->Error);
  }
}

}  // namespace

std::vector<uint8_t> WriteGif(const GifContent& content) {
  std::vector<uint8_t> bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, AppendToVector, &error);
  if (gif == nullptr) Fail("open", error);
  try {
    // The version is part of the header, which goes out with the screen descriptor, so it has to
    // be set first.
    EGifSetGifVersion(gif, content.gif89);
    MapPtr global = MakeMap(content.global_palette);
    if (EGifPutScreenDesc(gif, content.screen_width, content.screen_height, 8, 0, global.get()) ==
        GIF_ERROR) {
      Fail("screen descriptor", gif->Error);
    }
    for (const GifImage& image : content.images) PutImage(gif, image);
  } catch (...) {
    // The encoder is a raw pointer and would leak without this. The result of closing is ignored
    // so that the first error is the one passed on.
    EGifCloseFile(gif, &error);
    throw;
  }
  if (EGifCloseFile(gif, &error) == GIF_ERROR) Fail("close", error);
  return bytes;
}

GifImage MakeImage(int width, int height, std::vector<uint8_t> indexes) {
  GifImage image;
  image.width = width;
  image.height = height;
  image.indexes = std::move(indexes);
  return image;
}

GifContent MakeContent(int screen_width, int screen_height, std::vector<Rgb> global_palette,
                       std::vector<GifImage> images) {
  GifContent content;
  content.screen_width = screen_width;
  content.screen_height = screen_height;
  content.global_palette = std::move(global_palette);
  content.images = std::move(images);
  return content;
}

std::vector<uint8_t> MakeGif(int w, int h, std::vector<Rgb> palette, std::vector<uint8_t> indexes,
                             int transparent_index, bool interlaced, bool gif89) {
  GifImage image = MakeImage(w, h, std::move(indexes));
  image.transparent_index = transparent_index;
  image.interlaced = interlaced;
  GifContent content = MakeContent(w, h, std::move(palette), {std::move(image)});
  content.gif89 = gif89;
  return WriteGif(content);
}

void WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a full disk may show only now; the check has to
  // come after it.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace zel::test_support
