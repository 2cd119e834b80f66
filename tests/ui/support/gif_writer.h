// Writes tiny GIF files with giflib, so tests can state the pixels they expect to read back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zel::test_support {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// One image of a GIF. `indexes` holds width * height colour indexes, row by row, in display
// order; the writer stores them interlaced when asked.
struct GifImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> indexes;
  std::vector<Rgb> local_palette;  // empty: the image uses the global palette
  int transparent_index = -1;      // -1: no graphic control extension for this image
  bool interlaced = false;
};

struct GifContent {
  int screen_width = 0;
  int screen_height = 0;
  std::vector<Rgb> global_palette;  // empty: the file has no global colour map
  bool gif89 = true;                // false writes a GIF87a file (needs no transparency)
  std::vector<GifImage> images;
};

// An image at the screen's top-left corner, and a screen holding images: fill in the rest
// field by field.
GifImage MakeImage(int width, int height, std::vector<uint8_t> indexes);
GifContent MakeContent(int screen_width, int screen_height, std::vector<Rgb> global_palette,
                       std::vector<GifImage> images);

// Palettes are padded with black to the next power of two (at least 2), as GIF requires.
// Throws std::runtime_error when giflib refuses the content.
std::vector<uint8_t> WriteGif(const GifContent& content);

// A single w x h image covering its screen, with a global palette.
std::vector<uint8_t> MakeGif(int w, int h, std::vector<Rgb> palette, std::vector<uint8_t> indexes,
                             int transparent_index = -1, bool interlaced = false,
                             bool gif89 = true);

// Writes `bytes` to `path`, replacing the file; throws std::runtime_error on failure.
void WriteFile(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace zel::test_support
