// Compares two PNG frames of the same window.
//
//   zel_e2e_frames same A.png B.png TOLERANCE
//       every pixel of A within TOLERANCE (per channel, 0-255) of B's
//   zel_e2e_frames differ A.png B.png X0 Y0 X1 Y1
//       at least one pixel in ten of the rectangle [X0, X1) x [Y0, Y1) differs
//   zel_e2e_frames pixel A.png X Y
//       prints the colour of one pixel as RRGGBB
//
// Exits 0 when the claim holds, 1 when it does not (naming the first pixel that shows it), 2
// on bad arguments or unreadable files.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tests/support/png_reader.h"
#include "ui/render/framebuffer.h"

namespace {

int Channel(uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xFF); }

int Distance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(Channel(a, c) - Channel(b, c)));
  return d;
}

int Same(const zel::ui::Framebuffer& a, const zel::ui::Framebuffer& b, int tolerance) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a.Width(), a.Height(), b.Width(), b.Height());
    return 1;
  }
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (Distance(a.At(x, y), b.At(x, y)) > tolerance) {
        std::printf("first difference at (%d, %d): %08x and %08x\n", x, y, a.At(x, y), b.At(x, y));
        return 1;
      }
    }
  }
  return 0;
}

int Differ(const zel::ui::Framebuffer& a, const zel::ui::Framebuffer& b, zel::ui::PixelBox rect) {
  rect = rect.Intersect(a.Bounds()).Intersect(b.Bounds());
  int differing = 0;
  for (int y = rect.y0; y < rect.y1; ++y) {
    for (int x = rect.x0; x < rect.x1; ++x) differing += a.At(x, y) != b.At(x, y);
  }
  const int area = rect.Empty() ? 0 : rect.Width() * rect.Height();
  if (area > 0 && differing * 10 >= area) return 0;
  std::printf("only %d of %d pixels differ in [%d, %d) x [%d, %d)\n", differing, area, rect.x0,
              rect.x1, rect.y0, rect.y1);
  return 1;
}

int PrintPixel(const zel::ui::Framebuffer& a, int x, int y) {
  if (x < 0 || y < 0 || x >= a.Width() || y >= a.Height()) {
    std::fprintf(stderr, "(%d, %d) is outside the %dx%d frame\n", x, y, a.Width(), a.Height());
    return 2;
  }
  const uint32_t p = a.At(x, y);
  std::printf("%02x%02x%02x\n", Channel(p, 0), Channel(p, 1), Channel(p, 2));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!(mode == "same" && argc == 5) && !(mode == "differ" && argc == 8) &&
      !(mode == "pixel" && argc == 5)) {
    std::fprintf(stderr, "usage: %s same A B TOLERANCE | differ A B X0 Y0 X1 Y1 | pixel A X Y\n",
                 argv[0]);
    return 2;
  }
  try {
    if (mode == "pixel") {
      return PrintPixel(zel::test_support::ReadPng(argv[2]), std::atoi(argv[3]),
                        std::atoi(argv[4]));
    }
    const zel::ui::Framebuffer a = zel::test_support::ReadPng(argv[2]);
    const zel::ui::Framebuffer b = zel::test_support::ReadPng(argv[3]);
    if (mode == "same") return Same(a, b, std::atoi(argv[4]));
    return Differ(a, b,
                  {std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zel_e2e_frames: %s\n", e.what());
    return 2;
  }
}
