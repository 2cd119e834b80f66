// A decoded picture: immutable RGBA pixels whose alpha is the transparency mask.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "zelribbon/export.h"

namespace zel::ui {

class ZEL_API Picture {
 public:
  // `rgba` holds width * height pixels, row by row; each is 0xAABBGGRR (red in the low byte),
  // alpha 0 for a transparent pixel and 255 for an opaque one.
  Picture(int width, int height, std::vector<uint32_t> rgba);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint32_t>& Pixels() const { return rgba_; }
  const uint32_t* Row(int y) const { return rgba_.data() + static_cast<size_t>(y) * width_; }
  uint32_t At(int x, int y) const { return Row(y)[x]; }
  bool IsTransparent(int x, int y) const { return (At(x, y) >> 24) == 0; }
  bool HasTransparency() const { return has_transparency_; }
  // Whether every pixel of row `y` is the same, as in the stretched pieces of a skin: the
  // renderer fills such a row instead of scaling it pixel by pixel.
  bool RowIsUniform(int y) const { return uniform_rows_[static_cast<size_t>(y)] != 0; }

 private:
  int width_;
  int height_;
  std::vector<uint32_t> rgba_;
  bool has_transparency_;
  std::vector<uint8_t> uniform_rows_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Decodes the first image of a GIF87a/GIF89a file through giflib. The file is read
// completely and closed before the call returns. Raises kErrInvalidPicture for a missing,
// empty or undecodable file.
ZEL_API PicturePtr LoadPicture(const std::string& path);

// The same decoder on bytes in memory.
ZEL_API PicturePtr DecodeGif(std::span<const uint8_t> bytes);

}  // namespace zel::ui

namespace zel {
using ui::DecodeGif;
using ui::LoadPicture;
using ui::Picture;
using ui::PicturePtr;
}  // namespace zel
