#include "ui/render/piece_fit.h"

#include <cstdlib>
#include <vector>

namespace zel::ui {
namespace {

// The source row or column that line `to` of `target` lines takes from `source` lines: the
// first half of the target keeps its start, the second half keeps its end.
int SourceLine(int to, int target, int source) {
  return to < target / 2 ? to : to - target + source;
}

bool Near(int a, int b) { return std::abs(a - b) <= 1; }

}  // namespace

PixelBox FittedBox(const PixelBox& natural, const PixelBox& element) {
  if (element.Empty() || !Near(natural.Width(), element.Width()) ||
      !Near(natural.Height(), element.Height())) {
    return natural;
  }
  return element;
}

PicturePtr FitKeepingEdges(const Picture& drawing, int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const int sy = SourceLine(y, height, drawing.Height());
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<size_t>(y) * width + x] =
          drawing.At(SourceLine(x, width, drawing.Width()), sy);
    }
  }
  return std::make_shared<Picture>(width, height, std::move(pixels));
}

}  // namespace zel::ui
