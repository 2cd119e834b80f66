// Maps the 1x design of a piece onto the pixels of a denser picture. Every piece is designed
// in 1x pixels; a denser picture snaps each edge of that design to its own pixel grid, so
// borders stay crisp and a piece's parts meet its neighbours' parts at every density.
#pragma once

namespace zel::art {

// The densities the skin sets and the demo icons are drawn at, 1x first.
inline constexpr double kDensities[] = {1.0, 1.5, 2.0, 3.0};

class Grid {
 public:
  explicit Grid(double density) : density_(density) {}

  double Density() const { return density_; }
  // The pixel edge a 1x edge falls on; also the pixel size of a 1x length starting at 0, so a
  // picture of 1x size n is Snap(n) pixels.
  int Snap(double v) const;
  // Width of a one-pixel line of the 1x design: whole pixels only, so lines never blur.
  int Line() const;
  // The 1x row (or column) a pixel of this grid belongs to: k with Snap(k) <= pixel < Snap(k+1).
  int Cell(int pixel) const;
  // A length of the 1x design in pixels of this grid, unsnapped (for radii).
  double Scale(double v) const { return v * density_; }

 private:
  double density_;
};

}  // namespace zel::art
