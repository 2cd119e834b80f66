// What the toolkit keeps with a picture besides its pixels: a summary of each row, by which
// the renderer copies, fills or blends a row without testing it pixel by pixel, and the
// rasterisations of a vector picture. Built once with the picture and never changed, but for
// the rasterisations, which are made on demand under their lock.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "ui/pictures/picture.h"

namespace zel::ui {

// A stretch of one row whose pixels draw alike: transparent ones leave the frame as it is,
// opaque ones are copied and the rest blended.
enum class PictureRunKind : uint8_t { kTransparent, kOpaque, kPartial };
struct PictureRun {
  int start;
  int end;
  PictureRunKind kind;
};

struct PictureInternals {
  // Whether every pixel of row `y` is the same, as in the stretched pieces of a skin: the
  // renderer fills such a row instead of scaling it pixel by pixel.
  bool RowIsUniform(int y) const { return uniform_rows[static_cast<size_t>(y)] != 0; }
  // Whether every pixel of row `y` is opaque: most rows of a piece whose corners are rounded
  // or soft are, and the renderer copies those instead of blending them.
  bool RowIsOpaque(int y) const { return opaque_rows[static_cast<size_t>(y)] != 0; }
  // Row `y` as its runs from left to right (empty for an opaque picture).
  std::span<const PictureRun> RowRuns(int y) const {
    if (runs.empty()) return {};
    const uint32_t from = row_runs[static_cast<size_t>(y)];
    const uint32_t to = row_runs[static_cast<size_t>(y) + 1];
    return {runs.data() + from, to - from};
  }

  std::vector<uint8_t> uniform_rows;
  std::vector<uint8_t> opaque_rows;
  std::vector<PictureRun> runs;    // only a picture that is not opaque has them
  std::vector<uint32_t> row_runs;  // where each row's runs start in runs, and the end
  std::mutex rasterised_mutex;     // pictures are shared between threads
  // By size in pixels; empty for a size the art could not be made into.
  std::map<std::pair<int, int>, PicturePtr> rasterised;
};

const PictureInternals& InternalsOf(const Picture& picture);

}  // namespace zel::ui
