#include "ui/render/mirrored_pictures.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zel::ui {
namespace {

std::vector<uint32_t> FlippedPixels(const Picture& picture) {
  std::vector<uint32_t> rgba(picture.Pixels());
  const size_t width = static_cast<size_t>(picture.Width());
  for (size_t row = 0; width > 0 && row < rgba.size(); row += width) {
    std::reverse(rgba.begin() + static_cast<std::ptrdiff_t>(row),
                 rgba.begin() + static_cast<std::ptrdiff_t>(row + width));
  }
  return rgba;
}

// A vector picture's other densities are resampled from its mirrored 1x drawing: the art
// itself cannot be asked for a mirrored rasterisation.
PicturePtr Flip(const Picture& picture) {
  std::vector<PictureVariant> variants;
  for (const PictureVariant& v : picture.Variants()) {
    if (!v.pixels) continue;
    variants.push_back(
        {v.density, std::make_shared<const Picture>(v.pixels->Width(), v.pixels->Height(),
                                                    FlippedPixels(*v.pixels))});
  }
  return std::make_shared<const Picture>(picture.Width(), picture.Height(), FlippedPixels(picture),
                                         std::move(variants));
}

// By the source's address; the weak reference tells a picture that died from a new one at
// the same address. Kept per thread, so a lookup takes no lock: the painters of one thread share
// their mirrored pictures.
using Mirrors =
    std::unordered_map<const Picture*, std::pair<std::weak_ptr<const Picture>, PicturePtr>>;

bool SameOwner(const std::weak_ptr<const Picture>& kept, const PicturePtr& picture) {
  return !kept.owner_before(picture) && !picture.owner_before(kept);
}

}  // namespace

const PicturePtr& MirroredPicture(const PicturePtr& picture) {
  thread_local Mirrors mirrors;
  auto it = mirrors.find(picture.get());
  if (it != mirrors.end() && SameOwner(it->second.first, picture)) return it->second.second;
  std::erase_if(mirrors, [](const auto& entry) { return entry.second.first.expired(); });
  auto& kept = mirrors[picture.get()];
  kept = {picture, Flip(*picture)};
  return kept.second;
}

}  // namespace zel::ui
