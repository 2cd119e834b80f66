// An RGBA8 pixel buffer in client pixels, and the integer boxes the renderer works in.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zel::ui {

class Picture;

// The largest frame a form or a ribbon may draw into: a window sized by a file (8192 pixels a
// side at scale 4) would otherwise ask for gigabytes before its first pixel is drawn.
inline constexpr int64_t kMaxFrameBytes = int64_t{256} << 20;

// Raises kErrInvalidArgument, naming the size, for a frame of width x height pixels past
// kMaxFrameBytes.
void CheckFrameSize(int64_t width, int64_t height);

// Half-open pixel box [x0, x1) x [y0, y1), the form the renderer clips and unions in. Hosts
// see the same area as a corner and a size, zel::PixelRect (zelribbon/pixels.h).
struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  bool Intersects(const PixelBox& o) const {
    return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  PixelBox Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  // The smallest rectangle holding both; an empty side is ignored.
  PixelBox Union(const PixelBox& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  bool operator==(const PixelBox&) const = default;
};

// Pixels are 0xAABBGGRR like Picture's, so the bytes in memory read R, G, B, A, which is
// what libpng and SDL's RGBA32 format take without conversion. The renderer keeps alpha 255.
class Framebuffer {
 public:
  Framebuffer() = default;
  Framebuffer(int width, int height) { Resize(width, height); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelBox Bounds() const { return {0, 0, width_, height_}; }
  // Negative sizes count as zero. A size past kMaxFrameBytes raises kErrInvalidArgument before
  // anything is allocated, and the frame stays as it was.
  void Resize(int width, int height);

  uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  uint32_t At(int x, int y) const { return Row(y)[x]; }
  const std::vector<uint32_t>& Pixels() const { return pixels_; }

  // Every drawing call below touches only pixels inside both `clip` and the buffer.
  void Fill(const PixelBox& rect, uint32_t pixel);
  // The picture at its own size with its top-left pixel at (x, y); transparent pixels
  // (alpha 0) leave what is behind.
  void DrawPicture(const Picture& picture, int x, int y, const PixelBox& clip);
  // The picture scaled to `dest` by nearest neighbour: each destination pixel takes the
  // source pixel under its centre. `columns` is scratch space the caller keeps between calls
  // so that drawing allocates nothing once it has grown.
  void DrawPictureScaled(const Picture& picture, const PixelBox& dest, const PixelBox& clip,
                         std::vector<int>& columns);
  // Blends `pixel` over the buffer through an 8-bit coverage mask of width x rows whose
  // top-left is at (x, y): 255 paints the colour, 0 leaves the pixel.
  void BlendMask(const uint8_t* coverage, int width, int rows, int x, int y, uint32_t pixel,
                 const PixelBox& clip);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace zel::ui
