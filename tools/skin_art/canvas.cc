/*
 * Holds pixels with straight alpha and paints on them in two ways. FillRect and FillRows overwrite
 * what is there, while FillShape and Draw go through Blend, which composites over it. Mix and
 * Sample supply the colours between ramp stops.
 */
#include "tools/skin_art/canvas.h"

#include <algorithm>
#include <cmath>

namespace zel::art {
namespace {

// The subtraction is done in int, so falling values work: 200 to 100 at 0.25 gives 175.
uint8_t Lerp(uint8_t a, uint8_t b, double t) {
  return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

Rgba Mix(Rgba a, Rgba b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The ramp must hold at least one stop. Two stops at the same position make a hard edge: with
// stops at 0, 0.5, 0.5 and 1, t = 0.5 takes the second stop's colour and anything above starts
// from the third's.
Rgba Sample(std::span<const Stop> ramp, double t) {
  if (t <= ramp.front().at) return ramp.front().color;
  for (size_t i = 1; i < ramp.size(); ++i) {
    if (t <= ramp[i].at) {
      double span = ramp[i].at - ramp[i - 1].at;
      double local = span > 0 ? (t - ramp[i - 1].at) / span : 1.0;
      return Mix(ramp[i - 1].color, ramp[i].color, local);
    }
  }
  return ramp.back().color;
}

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// Clips to the canvas, because At does no bounds check.
void Canvas::FillRect(int x, int y, int w, int h, Rgba color) {
  for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row) {
    for (int col = std::max(x, 0); col < std::min(x + w, width_); ++col) At(col, row) = color;
  }
}

void Canvas::FillRows(int x, int y, int w, int h, std::span<const Stop> ramp) {
  for (int i = 0; i < h; ++i) {
    // Dividing by h - 1 puts the last row exactly on t = 1: five rows take 0, 0.25, 0.5, 0.75 and
    // 1.
    double t = h > 1 ? static_cast<double>(i) / (h - 1) : 0.0;
    FillRect(x, y + i, w, 1, Sample(ramp, t));
  }
}

// Source-over for straight alpha; (x, y) must lie on the canvas. Opaque white at coverage 0.5 over
// a clear pixel stays white with alpha 128, because the colour sum is divided by the resulting
// alpha.
void Canvas::Blend(int x, int y, Rgba color, double coverage) {
  if (coverage <= 0) return;
  Rgba& dst = At(x, y);
  double src_a = color.a / 255.0 * coverage;
  double dst_a = dst.a / 255.0;
  double out_a = src_a + dst_a * (1 - src_a);
  if (out_a <= 0) return;
  auto channel = [&](uint8_t s, uint8_t d) {
    return static_cast<uint8_t>(std::lround((s * src_a + d * dst_a * (1 - src_a)) / out_a));
  };
  dst = {channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b),
         static_cast<uint8_t>(std::lround(out_a * 255))};
}

void Canvas::FillShape(const std::function<bool(double, double)>& inside,
                       const std::function<Rgba(double, double)>& color) {
  constexpr int kSamples = 4;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          hits += inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
        }
      }
      if (hits > 0) {
        // The colour is taken once, at the pixel's centre, and 8 hits of 16 give coverage 0.5.
        Blend(x, y, color(x + 0.5, y + 0.5), static_cast<double>(hits) / (kSamples * kSamples));
      }
    }
  }
}

void Canvas::FillShape(const std::function<bool(double, double)>& inside, Rgba color) {
  FillShape(inside, [color](double, double) { return color; });
}

void Canvas::Draw(const Canvas& src, int x, int y) {
  for (int row = 0; row < src.Height(); ++row) {
    for (int col = 0; col < src.Width(); ++col) {
      int dx = x + col, dy = y + row;
      if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
      Blend(dx, dy, src.At(col, row), 1.0);
    }
  }
}

}  // namespace zel::art
