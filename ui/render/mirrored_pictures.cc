#include "ui/render/mirrored_pictures.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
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

struct Mirrors {
  std::mutex lock;
  // By the source's address; the weak reference tells a picture that died from a new one at
  // the same address.
  std::map<const Picture*, std::pair<std::weak_ptr<const Picture>, PicturePtr>> by_source;
};

Mirrors& TheMirrors() {
  static Mirrors* mirrors = new Mirrors;  // never destroyed: painters may outlive statics
  return *mirrors;
}

}  // namespace

PicturePtr MirroredPicture(const PicturePtr& picture) {
  if (!picture) return picture;
  Mirrors& m = TheMirrors();
  const std::lock_guard<std::mutex> hold(m.lock);
  auto it = m.by_source.find(picture.get());
  if (it != m.by_source.end() && it->second.first.lock() == picture) return it->second.second;
  std::erase_if(m.by_source, [](const auto& entry) { return entry.second.first.expired(); });
  PicturePtr mirror = Flip(*picture);
  m.by_source[picture.get()] = {picture, mirror};
  return mirror;
}

}  // namespace zel::ui
