/*
 * Turns a FreeType bitmap into packed rows, top row first, as coverage or colour. Both copies size
 * and zero their output before checking the pixel mode, so an unsupported mode gives a blank glyph
 * of the expected size. Only the colour copy scales, averaging a box of source pixels for each
 * output pixel.
 */
#include "ui/text/glyph_raster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zel::ui {
namespace {

// A negative pitch means the bottom row is stored first: with 3 rows and pitch -4, row 0 starts at
// byte 8 and row 2 at byte 0.
const unsigned char* RowOf(const FT_Bitmap& bitmap, int y) {
  const int pitch = bitmap.pitch;
  const int rows = static_cast<int>(bitmap.rows);
  return pitch >= 0 ? bitmap.buffer + y * pitch : bitmap.buffer + (rows - 1 - y) * -pitch;
}

// Sums the premultiplied channels of the source pixels [x0, x1) x [y0, y1) and averages them.
uint32_t AverageBgra(const FT_Bitmap& bitmap, int x0, int x1, int y0, int y1) {
  std::array<uint32_t, 4> sum{};  // B, G, R, A as FreeType stores them
  for (int y = y0; y < y1; ++y) {
    const unsigned char* row = RowOf(bitmap, y);
    for (int x = x0; x < x1; ++x) {
      for (int c = 0; c < 4; ++c) sum[c] += row[4 * x + c];
    }
  }
  const uint32_t n = static_cast<uint32_t>(std::max(1, (x1 - x0) * (y1 - y0)));
  // The channels are premultiplied, so fully transparent pixels add no colour to the average.
  const uint32_t b = sum[0] / n, g = sum[1] / n, r = sum[2] / n, a = sum[3] / n;
  return r | (g << 8) | (b << 16) | (a << 24);
}

}  // namespace

void CopyCoverage(const FT_Bitmap& bitmap, GlyphBitmap& out) {
  out.width = static_cast<int>(bitmap.width);
  out.rows = static_cast<int>(bitmap.rows);
  out.coverage.assign(static_cast<size_t>(out.width) * out.rows, 0);
  const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
  for (int y = 0; y < out.rows; ++y) {
    const unsigned char* row = RowOf(bitmap, y);
    uint8_t* dst = out.coverage.data() + static_cast<size_t>(y) * out.width;
    for (int x = 0; x < out.width; ++x) {
      // One-bit rows keep the leftmost pixel in the high bit: x = 10 reads byte 1, shifted right
      // by 5.
      dst[x] = mono ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
    }
  }
}

void CopyColor(const FT_Bitmap& bitmap, double scale, GlyphBitmap& out) {
  const int src_w = static_cast<int>(bitmap.width);
  const int src_h = static_cast<int>(bitmap.rows);
  out.width = std::max(src_w > 0 ? 1 : 0, static_cast<int>(std::lround(src_w * scale)));
  out.rows = std::max(src_h > 0 ? 1 : 0, static_cast<int>(std::lround(src_h * scale)));
  out.coverage.clear();
  out.color.assign(static_cast<size_t>(out.width) * out.rows, 0);
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return;
  // Each destination pixel averages the source pixels its area covers, at least one.
  auto span = [](int d, int dst_size, int src_size) {
    // Shrinking 5 pixels to 2 gives [0, 2) and [2, 5): each span begins where the last ended, so
    // no source pixel is skipped or counted twice.
    const int begin = d * src_size / dst_size;
    const int end = std::max(begin + 1, (d + 1) * src_size / dst_size);
    return std::pair{begin, std::min(end, src_size)};
  };
  for (int y = 0; y < out.rows; ++y) {
    const auto [y0, y1] = span(y, out.rows, src_h);
    for (int x = 0; x < out.width; ++x) {
      const auto [x0, x1] = span(x, out.width, src_w);
      out.color[static_cast<size_t>(y) * out.width + x] = AverageBgra(bitmap, x0, x1, y0, y1);
    }
  }
}

}  // namespace zel::ui
