/*
 * Scales a picture in two passes, first across each row and then down the columns, so the cost per
 * pixel grows with the sum of the two tap counts and not their product. TapsFor works out the
 * weights once per axis; both passes apply them through Accumulate. Colours stay premultiplied
 * floats between the passes, and Straighten rounds them to bytes once at the end.
 */
#include "ui/pictures/resample.h"

#include <algorithm>
#include <cmath>

namespace zel::ui {
namespace {

// The source samples that make one destination sample along an axis, and their weights.
struct Taps {
  // May be negative, and the taps may run past the last sample; the passes clamp each index.
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> TapsFor(int source_size, int dest_size) {
  std::vector<Taps> taps(static_cast<size_t>(dest_size));
  const double ratio = static_cast<double>(source_size) / dest_size;
  // When enlarging, the support stays at 1, which blends the two nearest samples; a narrower tent
  // could fall between samples.
  const double support = std::max(1.0, ratio);
  for (int d = 0; d < dest_size; ++d) {
    const double centre = (d + 0.5) * ratio - 0.5;
    // The +1 and the -1 below leave out samples exactly at the tent's edge, whose weight would be
    // zero.
    const int lo = static_cast<int>(std::floor(centre - support)) + 1;
    const int hi = static_cast<int>(std::ceil(centre + support)) - 1;
    Taps& t = taps[static_cast<size_t>(d)];
    t.first = lo;
    double total = 0;
    for (int s = lo; s <= hi; ++s) {
      const double w = std::max(0.0, 1.0 - std::abs(s - centre) / support);
      t.weights.push_back(static_cast<float>(w));
      total += w;
    }
    if (total <= 0) {  // a tap set can only be empty for degenerate sizes: take the nearest
      t.first = std::clamp(static_cast<int>(std::lround(centre)), 0, source_size - 1);
      t.weights.assign(1, 1.0f);
      continue;
    }
    // Weights that sum to 1 keep a flat area at its own value.
    for (float& w : t.weights) w = static_cast<float>(w / total);
  }
  return taps;
}

struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
};

Premultiplied Premultiply(uint32_t p) {
  const float a = static_cast<float>(p >> 24);
  const float k = a / 255.0f;
  return {static_cast<float>(p & 0xFF) * k, static_cast<float>((p >> 8) & 0xFF) * k,
          static_cast<float>((p >> 16) & 0xFF) * k, a};
}

// Divides by the unrounded alpha. Straighten returns before this when alpha rounds to 0, so the
// divisor is at least 0.5.
uint32_t Channel(float premultiplied, float alpha) {
  const float straight = premultiplied * 255.0f / alpha;
  return static_cast<uint32_t>(std::clamp(std::lround(straight), 0L, 255L));
}

uint32_t Straighten(const Premultiplied& p) {
  const long a = std::clamp(std::lround(p.a), 0L, 255L);
  if (a == 0) return 0;
  return static_cast<uint32_t>(a) << 24 | Channel(p.b, p.a) << 16 | Channel(p.g, p.a) << 8 |
         Channel(p.r, p.a);
}

void Accumulate(Premultiplied& sum, const Premultiplied& p, float w) {
  sum.r += p.r * w;
  sum.g += p.g * w;
  sum.b += p.b * w;
  sum.a += p.a * w;
}

}  // namespace

std::vector<uint32_t> ResamplePixels(const Picture& source, int width, int height) {
  const int sw = source.Width();
  const int sh = source.Height();
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (sw <= 0 || sh <= 0) return std::vector<uint32_t>(static_cast<size_t>(width) * height, 0);
  const std::vector<Taps> across = TapsFor(sw, width);
  const std::vector<Taps> down = TapsFor(sh, height);
  // Rows first, into a buffer as wide as the result and as tall as the source.
  std::vector<Premultiplied> rows(static_cast<size_t>(width) * sh);
  for (int y = 0; y < sh; ++y) {
    const uint32_t* src = source.Row(y);
    for (int x = 0; x < width; ++x) {
      const Taps& t = across[static_cast<size_t>(x)];
      Premultiplied& sum = rows[static_cast<size_t>(y) * width + x];
      for (size_t k = 0; k < t.weights.size(); ++k) {
        // Taps beyond the border repeat the edge pixel, so borders do not fade to transparent.
        const int s = std::clamp(t.first + static_cast<int>(k), 0, sw - 1);
        Accumulate(sum, Premultiply(src[s]), t.weights[k]);
      }
    }
  }
  std::vector<uint32_t> out(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const Taps& t = down[static_cast<size_t>(y)];
    for (int x = 0; x < width; ++x) {
      Premultiplied sum;
      for (size_t k = 0; k < t.weights.size(); ++k) {
        const int s = std::clamp(t.first + static_cast<int>(k), 0, sh - 1);
        Accumulate(sum, rows[static_cast<size_t>(s) * width + x], t.weights[k]);
      }
      out[static_cast<size_t>(y) * width + x] = Straighten(sum);
    }
  }
  return out;
}

PicturePtr Resample(const Picture& source, int width, int height) {
  // The same clamp as in ResamplePixels, repeated so the picture's stated size matches its pixel
  // count.
  width = std::max(width, 1);
  height = std::max(height, 1);
  return std::make_shared<const Picture>(width, height, ResamplePixels(source, width, height));
}

}  // namespace zel::ui
