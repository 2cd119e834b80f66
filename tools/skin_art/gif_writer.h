// Encodes a canvas as a single-image GIF89a with giflib, byte for byte the same on every run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/skin_art/canvas.h"

namespace zel::art {

struct GifOptions {
  // Pixels with alpha below 128 become the transparent colour of a graphic control
  // extension. Without it every pixel must be opaque, so a stray clear pixel is an error.
  bool transparent = false;
  // When set, each opaque pixel takes the nearest of these colours and the colour table has
  // exactly palette_size entries; otherwise the table holds the image's own colours.
  std::vector<Rgba> palette;
  int palette_size = 0;
};

// Throws std::runtime_error when the image needs more than 256 colours or breaks the options.
std::vector<uint8_t> EncodeGif(const Canvas& canvas, const GifOptions& options);
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace zel::art
