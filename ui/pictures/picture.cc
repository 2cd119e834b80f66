/*
 * Builds pictures and picks which drawing of one suits a display scale. The constructor checks the
 * pixel buffer, then works out per-row facts and alpha runs once. BestFor chooses among the 1x
 * pixels, the variants sorted by density and, for vector art, rasters drawn on demand and cached
 * under a mutex. CombineDensities makes one picture from several drawings, and the name functions
 * read a density out of a file name.
 */
#include "ui/pictures/picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture_internals.h"
#include "ui/pictures/resample.h"

namespace zel::ui {
namespace {

// Rejecting a mismatched buffer here keeps Row() and At() from reading past its end.
std::vector<uint32_t> CheckedPixels(int width, int height, std::vector<uint32_t> rgba) {
  // The signs are tested first, because a negative side would turn into a huge size_t. 0 x 0 with
  // no pixels passes.
  if (width < 0 || height < 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    throw Error(kErrInvalidPicture, kToolkitSource,
                "picture of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels given " + std::to_string(rgba.size()) + " pixels");
  }
  return rgba;
}

std::vector<uint8_t> UniformRows(int width, int height, const std::vector<uint32_t>& rgba) {
  std::vector<uint8_t> uniform(static_cast<size_t>(height));
  // Without this, *row below would read a pixel that does not exist.
  if (width <= 0) return uniform;
  for (int y = 0; y < height; ++y) {
    const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * width;
    uniform[static_cast<size_t>(y)] =
        std::all_of(row, row + width, [first = *row](uint32_t pixel) { return pixel == first; });
  }
  return uniform;
}

// A row of zero width counts as opaque, as all_of holds for an empty range.
std::vector<uint8_t> OpaqueRows(int width, int height, const std::vector<uint32_t>& rgba) {
  std::vector<uint8_t> opaque(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * width;
    opaque[static_cast<size_t>(y)] =
        std::all_of(row, row + width, [](uint32_t pixel) { return (pixel >> 24) == 255; });
  }
  return opaque;
}

PictureRunKind KindOf(uint32_t pixel) {
  const uint32_t a = pixel >> 24;
  return a == 0     ? PictureRunKind::kTransparent
         : a == 255 ? PictureRunKind::kOpaque
                    : PictureRunKind::kPartial;
}

// Each row of a picture that is not opaque as its runs, all rows' in one vector.
void FindRuns(int width, int height, const std::vector<uint32_t>& rgba, PictureInternals& out) {
  // One entry more than there are rows: the runs of row y are those from row_runs[y] up to, not
  // including, row_runs[y + 1]. With alphas 0, 0, 255, 255, 128 a first row gives the runs 0-2
  // transparent, 2-4 opaque and 4-5 partial, ends exclusive, and the second row starts at index 3.
  out.row_runs.reserve(static_cast<size_t>(height) + 1);
  for (int y = 0; y < height; ++y) {
    out.row_runs.push_back(static_cast<uint32_t>(out.runs.size()));
    const uint32_t* row = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width;) {
      const PictureRunKind kind = KindOf(row[x]);
      const int start = x;
      while (x < width && KindOf(row[x]) == kind) ++x;
      out.runs.push_back({start, x, kind});
    }
  }
  out.row_runs.push_back(static_cast<uint32_t>(out.runs.size()));
}

bool IsPartial(uint32_t pixel) {
  const uint32_t a = pixel >> 24;
  return a != 0 && a != 255;
}

bool SameDensity(double a, double b) { return std::abs(a - b) < 1e-6; }

std::vector<PictureVariant> CheckedVariants(std::vector<PictureVariant> variants) {
  // The negated comparison drops a NaN density too, which would break the sort. A 1x variant goes
  // because the picture's own pixels serve that scale.
  std::erase_if(variants, [](const PictureVariant& v) {
    return !v.pixels || !(v.density > 0) || SameDensity(v.density, 1);
  });
  // BestFor relies on this order: the first denser variant is the closest one, and the last is the
  // densest.
  std::sort(variants.begin(), variants.end(),
            [](const PictureVariant& a, const PictureVariant& b) { return a.density < b.density; });
  return variants;
}

// Rounds to the nearest pixel but never to nothing: 16 at 1.5 gives 24, while 1 at 0.25 gives 1.
int Scaled(int size, double factor) {
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(size) * factor)));
}

}  // namespace

Picture::Picture(int width, int height, std::vector<uint32_t> rgba)
    : Picture(width, height, std::move(rgba), std::vector<PictureVariant>()) {}

// The alpha flags read rgba_ and not the parameter, which has been moved from, so rgba_ has to be
// declared before them in the class.
Picture::Picture(int width, int height, std::vector<uint32_t> rgba,
                 std::vector<PictureVariant> variants)
    : width_(width),
      height_(height),
      rgba_(CheckedPixels(width, height, std::move(rgba))),
      has_transparency_(std::any_of(rgba_.begin(), rgba_.end(),
                                    [](uint32_t pixel) { return (pixel >> 24) == 0; })),
      has_partial_alpha_(std::any_of(rgba_.begin(), rgba_.end(), IsPartial)),
      variants_(CheckedVariants(std::move(variants))),
      internals_(std::make_unique<PictureInternals>()) {
  internals_->uniform_rows = UniformRows(width_, height_, rgba_);
  internals_->opaque_rows = OpaqueRows(width_, height_, rgba_);
  // An opaque picture gets no runs, so code that reads them must ask IsOpaque() first.
  if (!IsOpaque() && width_ > 0) FindRuns(width_, height_, rgba_, *internals_);
}

Picture::Picture(int width, int height, std::vector<uint32_t> rgba,
                 std::shared_ptr<const VectorArt> art)
    : Picture(width, height, std::move(rgba)) {
  art_ = std::move(art);
}

// Defined here, where picture_internals.h is included, so that internals_ is destroyed as a
// complete type.
Picture::~Picture() = default;

const PictureInternals& InternalsOf(const Picture& picture) { return *picture.internals_; }

// A Choice holds the drawing, its density and, unless the drawing is this picture itself, a shared
// owner. With a null owner the caller must keep this picture alive. For variants 1.5, 2 and 3,
// scale 1.25 gives 1.5, scale 2 gives 2 and scale 4 gives 3.
Picture::Choice Picture::BestFor(double scale) const {
  if (SameDensity(scale, 1)) return {this, 1, nullptr};
  if (art_) {
    // The cache is keyed by pixel size, so scales that round to the same size share one raster.
    const std::pair<int, int> size{Scaled(width_, scale), Scaled(height_, scale)};
    // Held while rasterising, so two threads cannot draw the same size twice; calls for other
    // sizes of this picture wait as well.
    std::lock_guard lock(internals_->rasterised_mutex);
    const auto [it, first] = internals_->rasterised.try_emplace(size);
    if (first) {
      try {
        it->second = art_->Rasterize(size.first, size.second);
      } catch (const Error&) {
        // Too large or too slow at this density. It stays empty, so that later frames do not
        // wait out the time limit again.
      } catch (...) {
        // Any other exception removes the empty entry, so the next call tries again instead of
        // taking it for a lasting failure.
        internals_->rasterised.erase(it);
        throw;
      }
    }
    if (!it->second) return {this, 1, nullptr};  // the 1x drawing, resampled
    return {it->second.get(), scale, it->second};
  }
  Choice best{this, 1, nullptr};
  for (const PictureVariant& v : variants_) {
    if (SameDensity(v.density, scale)) return {v.pixels.get(), v.density, v.pixels};
  }
  // Denser than the scale and as little as possible; else the densest there is.
  auto denser = std::find_if(variants_.begin(), variants_.end(),
                             [&](const PictureVariant& v) { return v.density > scale; });
  // Below 1x only an exact match, found above, replaces the 1x pixels.
  if (scale < 1) return best;
  if (denser != variants_.end()) return {denser->pixels.get(), denser->density, denser->pixels};
  // Variants may all be below 1x, and then the picture's own pixels are the denser drawing.
  if (!variants_.empty() && variants_.back().density > 1) {
    return {variants_.back().pixels.get(), variants_.back().density, variants_.back().pixels};
  }
  return best;
}

PicturePtr CombineDensities(std::vector<PictureVariant> variants) {
  std::erase_if(variants, [](const PictureVariant& v) { return !v.pixels || !(v.density > 0); });
  // Must come before the search: max_element on an empty vector would give end(), which is
  // dereferenced below.
  if (variants.empty()) {
    throw Error(kErrInvalidPicture, kToolkitSource, "a picture needs at least one drawing");
  }
  auto one = std::find_if(variants.begin(), variants.end(),
                          [](const PictureVariant& v) { return SameDensity(v.density, 1); });
  // With no 1x drawing, the densest one is resampled to make it: a lone 32 x 32 at 2x gives a 16 x
  // 16 base and stays on as the 2x variant.
  if (one == variants.end()) {
    one = std::max_element(
        variants.begin(), variants.end(),
        [](const PictureVariant& a, const PictureVariant& b) { return a.density < b.density; });
  }
  const Picture& source = *one->pixels;
  const double density = one->density;
  const int w = SameDensity(density, 1) ? source.Width() : Scaled(source.Width(), 1 / density);
  const int h = SameDensity(density, 1) ? source.Height() : Scaled(source.Height(), 1 / density);
  std::vector<uint32_t> base =
      SameDensity(density, 1) ? source.Pixels() : ResamplePixels(source, w, h);
  return std::make_shared<const Picture>(w, h, std::move(base), std::move(variants));
}

double StatedDensity(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  const size_t at = name.find_last_of('@');
  if (at == std::string_view::npos || !name.ends_with('x')) return 0;
  const std::string digits(name.substr(at + 1, name.size() - at - 2));
  // Keeps out what strtod would also take, such as signs, exponents, hex, "inf" or leading spaces.
  if (digits.empty() || digits.find_first_not_of("0123456789.") != std::string::npos) return 0;
  char* end = nullptr;
  const double density = std::strtod(digits.c_str(), &end);
  // strtod stops early at a second point, so "1.2.3" is refused here, as is a density of 0.
  if (end != digits.c_str() + digits.size() || !(density > 0)) return 0;
  return density;
}

double DensityFromName(std::string_view path) {
  const double stated = StatedDensity(path);
  return stated >= kMinNamedDensity && stated <= kMaxNamedDensity ? stated : 0;
}

}  // namespace zel::ui
