/*
 * Turns a canvas into GIF bytes in memory, and puts bytes on disk. Each pixel is first mapped to a
 * colour number and the table size is settled; only then is giflib opened, so an image that breaks
 * the options throws before there is a handle to close. giflib passes its output to a callback
 * that appends to the vector being returned. Screen, extension, image descriptor and rows must go
 * out in that order.
 */
#include "tools/skin_art/gif_writer.h"

#include <gif_lib.h>

#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

namespace zel::art {
namespace {

struct IndexedImage {
  std::vector<GifColorType> colors;
  std::vector<GifByteType> pixels;
  int transparent_index = -1;
};

// A GIF pixel is either clear or opaque, so alpha is cut at the middle: 127 is clear, 128 opaque.
bool IsClear(Rgba c) { return c.a < 128; }

int NearestIndex(const std::vector<Rgba>& palette, Rgba c) {
  int best = 0;
  long best_distance = -1;
  for (size_t i = 0; i < palette.size(); ++i) {
    long dr = c.r - palette[i].r, dg = c.g - palette[i].g, db = c.b - palette[i].b;
    // Squared differences, with green weighing most and blue least; on a tie the earlier palette
    // entry stays.
    long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (best_distance < 0 || distance < best_distance) {
      best = static_cast<int>(i);
      best_distance = distance;
    }
  }
  return best;
}

// Colours are numbered in order of first appearance, which keeps the output deterministic.
IndexedImage Index(const Canvas& canvas, const GifOptions& options) {
  IndexedImage image;
  // The clear colour takes slot 0 before any other, which moves palette entries up by one.
  if (options.transparent) {
    image.transparent_index = 0;
    image.colors.push_back({0, 0, 0});
  }
  int offset = static_cast<int>(image.colors.size());
  for (Rgba c : options.palette) image.colors.push_back({c.r, c.g, c.b});
  std::map<std::tuple<int, int, int>, int> seen;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      Rgba c = canvas.At(x, y);
      // Must come before the clear test: here transparent_index is still -1, which is no valid
      // colour number.
      if (!options.transparent && c.a != 255) {
        throw std::runtime_error("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") is not opaque in an image without transparency");
      }
      if (IsClear(c)) {
        image.pixels.push_back(static_cast<GifByteType>(image.transparent_index));
        continue;
      }
      int index;
      if (!options.palette.empty()) {
        index = offset + NearestIndex(options.palette, c);
      } else {
        // The next free slot is the new colour's number. Opaque black gets a slot of its own, as
        // the clear entry is not in the map.
        auto [it, added] = seen.try_emplace({c.r, c.g, c.b}, static_cast<int>(image.colors.size()));
        if (added) image.colors.push_back({c.r, c.g, c.b});
        index = it->second;
      }
      image.pixels.push_back(static_cast<GifByteType>(index));
    }
  }
  if (image.colors.size() > 256) {
    throw std::runtime_error("image needs " + std::to_string(image.colors.size()) + " colours");
  }
  return image;
}

// GIF colour tables hold a power of two entries. Five colours with no request give 8; five with 16
// requested give 16; seventeen with 16 requested grow to 32 and throw.
int TableSize(size_t colors, int requested) {
  int size = 2;
  while (size < static_cast<int>(colors) || size < requested) size *= 2;
  if (requested > 0 && size != requested) throw std::runtime_error("palette does not fit");
  return size;
}

int AppendBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

void Check(int status, GifFileType* gif, const char* step) {
  if (status != GIF_OK) {
    throw std::runtime_error(std::string("giflib failed to ") + step + ": " +
                             GifErrorString(gif->Error));
  }
}

}  // namespace

std::vector<uint8_t> EncodeGif(const Canvas& canvas, const GifOptions& options) {
  IndexedImage image = Index(canvas, options);
  int size = TableSize(image.colors.size(), options.palette_size);
  // The map is built from exactly size entries, so unused ones are filled with black.
  image.colors.resize(size, GifColorType{0, 0, 0});
  std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
      GifMakeMapObject(size, image.colors.data()), GifFreeMapObject);

  std::vector<uint8_t> bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, AppendBytes, &error);
  if (gif == nullptr) throw std::runtime_error(GifErrorString(error));
  try {
    // The graphic control extension belongs to GIF89a, and the version goes out with the screen
    // descriptor, so it is set first.
    EGifSetGifVersion(gif, true);
    Check(EGifPutScreenDesc(gif, canvas.Width(), canvas.Height(), map->BitsPerPixel, 0, map.get()),
          gif, "write the screen");
    // The extension applies to the image that follows it, so it precedes the image descriptor.
    if (image.transparent_index >= 0) {
      GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, image.transparent_index};
      GifByteType extension[4];
      EGifGCBToExtension(&control, extension);
      Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension), gif,
            "write the transparency");
    }
    Check(EGifPutImageDesc(gif, 0, 0, canvas.Width(), canvas.Height(), false, nullptr), gif,
          "start the image");
    for (int y = 0; y < canvas.Height(); ++y) {
      Check(EGifPutLine(gif, image.pixels.data() + static_cast<size_t>(y) * canvas.Width(),
                        canvas.Width()),
            gif, "write a row");
    }
  } catch (...) {
    EGifCloseFile(gif, &error);
    throw;
  }
  // Closing writes the trailer, so a failure here means the bytes are incomplete. It stands
  // outside the try, so the handle is not closed twice.
  if (EGifCloseFile(gif, &error) != GIF_OK) throw std::runtime_error(GifErrorString(error));
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  // Written beside the target and renamed over it, so a failed run leaves the old file whole.
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out a failed open or a full disk while the old file is still untouched.
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(partial);
      throw std::runtime_error("cannot write " + path.string());
    }
  }
  std::filesystem::rename(partial, path);
}

}  // namespace zel::art
