// An RGBA drawing surface with the few primitives the skin and icon art is made of.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace zel::art {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// 0xRRGGBB as written in a colour picker, fully opaque.
constexpr Rgba Hex(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
          static_cast<uint8_t>(rgb), 255};
}

inline constexpr Rgba kClear{0, 0, 0, 0};

// Linear blend from a (t = 0) to b (t = 1), alpha included.
Rgba Mix(Rgba a, Rgba b, double t);

// A colour ramp: stops sorted by position in [0, 1].
struct Stop {
  double at;
  Rgba color;
};
Rgba Sample(std::span<const Stop> ramp, double t);

class Canvas {
 public:
  Canvas(int width, int height, Rgba fill = kClear);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Rgba At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  void FillRect(int x, int y, int w, int h, Rgba color);
  // Every row y of the rectangle takes ramp(y) with t running from its top to its bottom row.
  void FillRows(int x, int y, int w, int h, std::span<const Stop> ramp);
  // Paints `color` over the pixels, weighted by how much of each pixel `inside` covers
  // (4 x 4 samples), so curved edges come out smooth.
  void FillShape(const std::function<bool(double, double)>& inside,
                 const std::function<Rgba(double, double)>& color);
  void FillShape(const std::function<bool(double, double)>& inside, Rgba color);
  // Copies `src` over this canvas at (x, y), honouring its alpha.
  void Draw(const Canvas& src, int x, int y);

 private:
  void Blend(int x, int y, Rgba color, double coverage);

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace zel::art
