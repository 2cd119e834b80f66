#include "ui/render/framebuffer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_internals.h"

namespace zel::ui {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// The source index under the centre of destination pixel `d` of `dest_size`.
int SourceIndex(int d, int dest_size, int source_size) {
  return static_cast<int>((static_cast<int64_t>(2 * d + 1) * source_size) / (2 * dest_size));
}

// (s * a + d * (255 - a) + 127) / 255 for each channel, red and blue side by side in one
// word: no sum passes 65152, so the lanes never carry into each other, and (x + 1 + (x >> 8))
// >> 8 is x / 255 exactly for every x below 65535. The same pixels as channel by channel,
// in half the multiplications.
[[gnu::always_inline]] inline uint32_t Blend(uint32_t dst, uint32_t src, uint32_t a) {
  const uint32_t keep = 255 - a;
  uint32_t rb = (src & 0xFF00FFu) * a + (dst & 0xFF00FFu) * keep + 0x7F007Fu;
  uint32_t g = ((src >> 8) & 0xFFu) * a + ((dst >> 8) & 0xFFu) * keep + 0x7Fu;
  rb = ((rb + 0x10001u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  g = ((g + 1 + (g >> 8)) >> 8) & 0xFFu;
  return kOpaque | rb | g << 8;
}

// Source over an opaque frame pixel. The source channel is weighted by its alpha once
// (premultiplied), the frame's by what the source leaves over, so the frame stays opaque.
[[gnu::always_inline]] inline uint32_t Over(uint32_t dst, uint32_t src) {
  const uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  return Blend(dst, src, a);
}

void FillPixels(uint32_t* dst, int count, uint32_t pixel);

// One row of a picture with partial alpha; `columns` maps each pixel to its source, or is
// null for a row drawn at its own size.
void OverRow(uint32_t* dst, const uint32_t* src, const int* columns, int n) {
  for (int i = 0; i < n; ++i) dst[i] = Over(dst[i], columns ? src[columns[i]] : src[i]);
}

// A stretched row of one colour (the soft edge of a skin piece): the source's share of each
// channel is the same for every pixel, so only the frame's share is computed per pixel.
void OverUniformRow(uint32_t* dst, uint32_t src, int n) {
  const uint32_t a = src >> 24;
  if (a == 0) return;
  if (a == 255) {
    FillPixels(dst, n, src);
    return;
  }
  const uint32_t keep = 255 - a;
  const uint32_t r = (src & 0xFF) * a + 127;
  const uint32_t g = ((src >> 8) & 0xFF) * a + 127;
  const uint32_t b = ((src >> 16) & 0xFF) * a + 127;
  for (int i = 0; i < n; ++i) {
    const uint32_t d = dst[i];
    dst[i] = kOpaque | ((d & 0xFF) * keep + r) / 255 | (((d >> 8) & 0xFF) * keep + g) / 255 << 8 |
             (((d >> 16) & 0xFF) * keep + b) / 255 << 16;
  }
}

// The plain loop stays scalar at -O2, one pixel a cycle; eight pixels copied from a block
// become two 16-byte stores on any target, and a fill is mostly rows of a stretched skin
// piece, tens to hundreds of pixels each.
void FillPixels(uint32_t* dst, int count, uint32_t pixel) {
  constexpr int kBlock = 8;
  uint32_t block[kBlock];
  std::fill(block, block + kBlock, pixel);
  int i = 0;
  for (; i + kBlock <= count; i += kBlock) std::memcpy(dst + i, block, sizeof block);
  for (; i < count; ++i) dst[i] = pixel;
}

}  // namespace

void CheckFrameSize(int64_t width, int64_t height) {
  if (std::max<int64_t>(width, 0) * std::max<int64_t>(height, 0) * 4 <= kMaxFrameBytes) return;
  throw Error(kErrInvalidArgument, kToolkitSource,
              "a frame of " + std::to_string(width) + " x " + std::to_string(height) +
                  " pixels would take more than its limit of " +
                  std::to_string(kMaxFrameBytes >> 20) + " MiB");
}

void Framebuffer::Resize(int width, int height) {
  CheckFrameSize(width, height);
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<size_t>(width_) * height_, kOpaque);
}

void Framebuffer::Fill(const PixelBox& rect, uint32_t pixel) {
  const PixelBox r = rect.Intersect(Bounds());
  if (r.Empty()) return;
  const size_t bytes = static_cast<size_t>(r.Width()) * sizeof(uint32_t);
  FillPixels(Row(r.y0) + r.x0, r.Width(), pixel);
  for (int y = r.y0 + 1; y < r.y1; ++y) std::memcpy(Row(y) + r.x0, Row(r.y0) + r.x0, bytes);
}

void Framebuffer::DrawPicture(const Picture& picture, int x, int y, const PixelBox& clip) {
  const PixelBox r =
      PixelBox{x, y, x + picture.Width(), y + picture.Height()}.Intersect(clip).Intersect(Bounds());
  if (r.Empty()) return;
  const int from = r.x0 - x;  // the picture's columns drawn: [from, to)
  const int to = r.x1 - x;
  const PictureInternals& rows = InternalsOf(picture);
  for (int row = r.y0; row < r.y1; ++row) {
    const uint32_t* src = picture.Row(row - y) + from;
    uint32_t* dst = Row(row) + r.x0;
    if (picture.IsOpaque() || rows.RowIsOpaque(row - y)) {
      std::memcpy(dst, src, static_cast<size_t>(to - from) * sizeof(uint32_t));
      continue;
    }
    // Run by run: an icon's row is mostly transparent margin and opaque body, with a few
    // soft pixels between, so only those few are blended and none is tested one by one.
    for (const PictureRun& run : rows.RowRuns(row - y)) {
      if (run.start >= to) break;
      const int a = std::max(run.start, from) - from;
      const int b = std::min(run.end, to) - from;
      if (a >= b) continue;
      if (run.kind == PictureRunKind::kOpaque) {
        std::memcpy(dst + a, src + a, static_cast<size_t>(b - a) * sizeof(uint32_t));
      } else if (run.kind == PictureRunKind::kPartial) {
        for (int i = a; i < b; ++i) dst[i] = Blend(dst[i], src[i], src[i] >> 24);
      }
    }
  }
}

void Framebuffer::DrawPictureScaled(const Picture& picture, const PixelBox& dest,
                                    const PixelBox& clip, std::vector<int>& columns) {
  const PixelBox r = dest.Intersect(clip).Intersect(Bounds());
  if (r.Empty() || picture.Width() <= 0 || picture.Height() <= 0) return;
  const int n = r.Width();
  if (columns.size() < static_cast<size_t>(n)) columns.resize(n);
  for (int i = 0; i < n; ++i) {
    columns[i] = SourceIndex(r.x0 + i - dest.x0, dest.Width(), picture.Width());
  }
  const bool keyed = !picture.IsOpaque();
  const PictureInternals& rows = InternalsOf(picture);
  int previous = -1;
  for (int row = r.y0; row < r.y1; ++row) {
    const int source_row = SourceIndex(row - dest.y0, dest.Height(), picture.Height());
    const uint32_t* src = picture.Row(source_row);
    uint32_t* dst = Row(row) + r.x0;
    if (!keyed || rows.RowIsOpaque(source_row)) {
      // An opaque row is the same wherever it lands: a repeated source row is the row above
      // again, and a row of one colour (the usual stretched skin piece) is a fill.
      if (source_row == previous) {
        std::memcpy(dst, dst - width_, static_cast<size_t>(n) * sizeof(uint32_t));
      } else if (rows.RowIsUniform(source_row)) {
        FillPixels(dst, n, src[0] | kOpaque);
      } else {
        for (int i = 0; i < n; ++i) dst[i] = src[columns[i]] | kOpaque;
      }
      previous = source_row;
      continue;
    }
    previous = -1;  // this row is not what an opaque row would leave above the next
    if (picture.HasPartialAlpha()) {
      if (rows.RowIsUniform(source_row)) {
        OverUniformRow(dst, src[0], n);
      } else {
        OverRow(dst, src, columns.data(), n);
      }
      continue;
    }
    for (int i = 0; i < n; ++i) {
      const uint32_t p = src[columns[i]];
      if (p >> 24) dst[i] = p | kOpaque;
    }
  }
}

void Framebuffer::BlendMask(const uint8_t* coverage, int width, int rows, int x, int y,
                            uint32_t pixel, const PixelBox& clip) {
  const PixelBox r = PixelBox{x, y, x + width, y + rows}.Intersect(clip).Intersect(Bounds());
  if (r.Empty()) return;
  for (int row = r.y0; row < r.y1; ++row) {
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
