/*
 * Draws in software into 32-bit pixels with red in the low byte and alpha in the top one. Each
 * drawing method first cuts its rectangle to Bounds(), and to the caller's clip where it takes
 * one, so the row pointers and offsets that follow stay inside the buffer. In a picture with
 * transparency, alpha only decides whether a pixel is copied; BlendMask alone mixes colours.
 */
#include "ui/framebuffer.h"

#include <cstring>

#include "ui/picture.h"

namespace zel::ui {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// The source index under the centre of destination pixel `d` of `dest_size`.
int SourceIndex(int d, int dest_size, int source_size) {
  // Doubling keeps the half-pixel centre in integers, and the 64-bit product avoids overflow. With
  // 3 source pixels over 6, d = 3 gives 7 * 3 / 12 = 1. While d is below dest_size, the result is
  // below source_size.
  return static_cast<int>((static_cast<int64_t>(2 * d + 1) * source_size) / (2 * dest_size));
}

// The 127 rounds to nearest: src 10 over dst 0 at a = 90 gives 1027 / 255 = 4, where plain
// division gives 3.
uint32_t BlendChannel(uint32_t dst, uint32_t src, uint32_t a) {
  return (src * a + dst * (255 - a) + 127) / 255;
}

uint32_t Blend(uint32_t dst, uint32_t src, uint32_t a) {
  const uint32_t r = BlendChannel(dst & 0xFF, src & 0xFF, a);
  const uint32_t g = BlendChannel((dst >> 8) & 0xFF, (src >> 8) & 0xFF, a);
  const uint32_t b = BlendChannel((dst >> 16) & 0xFF, (src >> 16) & 0xFF, a);
  return kOpaque | r | (g << 8) | (b << 16);
}

}  // namespace

void Framebuffer::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Earlier contents are lost, even at the same size, and row pointers taken before may dangle.
  pixels_.assign(static_cast<size_t>(width_) * height_, kOpaque);
}

void Framebuffer::Fill(const PixelRect& rect, uint32_t pixel) {
  const PixelRect r = rect.Intersect(Bounds());
  if (r.Empty()) return;
  for (int y = r.y0; y < r.y1; ++y) std::fill(Row(y) + r.x0, Row(y) + r.x1, pixel);
}

void Framebuffer::DrawPicture(const Picture& picture, int x, int y, const PixelRect& clip) {
  const PixelRect r =
      PixelRect{x, y, x + picture.Width(), y + picture.Height()}.Intersect(clip).Intersect(
          Bounds());
  if (r.Empty()) return;
  const int n = r.Width();
  for (int row = r.y0; row < r.y1; ++row) {
    // Skips what clipping cut off: with x = -3 and r.x0 = 0 the copy starts at source column 3.
    const uint32_t* src = picture.Row(row - y) + (r.x0 - x);
    uint32_t* dst = Row(row) + r.x0;
    if (!picture.HasTransparency()) {
      std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(uint32_t));
      continue;
    }
    for (int i = 0; i < n; ++i) {
      if (src[i] >> 24) dst[i] = src[i] | kOpaque;
    }
  }
}

void Framebuffer::DrawPictureScaled(const Picture& picture, const PixelRect& dest,
                                    const PixelRect& clip, std::vector<int>& columns) {
  const PixelRect r = dest.Intersect(clip).Intersect(Bounds());
  if (r.Empty() || picture.Width() <= 0 || picture.Height() <= 0) return;
  const int n = r.Width();
  // The caller's scratch buffer grows but never shrinks here, so only its first n entries belong
  // to this call.
  if (columns.size() < static_cast<size_t>(n)) columns.resize(n);
  for (int i = 0; i < n; ++i) {
    columns[i] = SourceIndex(r.x0 + i - dest.x0, dest.Width(), picture.Width());
  }
  const bool keyed = picture.HasTransparency();
  for (int row = r.y0; row < r.y1; ++row) {
    const uint32_t* src = picture.Row(SourceIndex(row - dest.y0, dest.Height(), picture.Height()));
    uint32_t* dst = Row(row) + r.x0;
    if (!keyed) {
      for (int i = 0; i < n; ++i) dst[i] = src[columns[i]] | kOpaque;
      continue;
    }
    for (int i = 0; i < n; ++i) {
      const uint32_t p = src[columns[i]];
      if (p >> 24) dst[i] = p | kOpaque;
    }
  }
}

void Framebuffer::BlendMask(const uint8_t* coverage, int width, int rows, int x, int y,
                            uint32_t pixel, const PixelRect& clip) {
  const PixelRect r = PixelRect{x, y, x + width, y + rows}.Intersect(clip).Intersect(Bounds());
  if (r.Empty()) return;
  for (int row = r.y0; row < r.y1; ++row) {
    // Coverage rows are packed width bytes apart and counted from the unclipped corner (x, y).
    const uint8_t* cov = coverage + static_cast<size_t>(row - y) * width + (r.x0 - x);
    uint32_t* dst = Row(row) + r.x0;
    for (int i = 0, n = r.Width(); i < n; ++i) {
      const uint32_t a = cov[i];
      if (a == 255) {
        dst[i] = pixel;
      } else if (a != 0) {
        dst[i] = Blend(dst[i], pixel, a);
      }
    }
  }
}

}  // namespace zel::ui
