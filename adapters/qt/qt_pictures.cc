// QImage pixels to the ribbon's 0xAABBGGRR straight-alpha words: Format_RGBA8888 holds red,
// green, blue and alpha in that order in memory on every machine, so each word is built from
// its bytes rather than copied.
#include <QPixmap>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "zelribbon/qt/pictures.h"

namespace zel::qt {
namespace {

// The densities a picture takes.
constexpr double kMaxDensity = 4;

std::shared_ptr<const Picture> PixelsOf(const QImage& image) {
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(rgba.width()) * static_cast<size_t>(rgba.height()));
  for (int y = 0; y < rgba.height(); ++y) {
    const uchar* row = rgba.constScanLine(y);
    for (int x = 0; x < rgba.width(); ++x) {
      const uchar* px = row + static_cast<ptrdiff_t>(x) * 4;
      pixels.push_back(uint32_t{px[0]} | uint32_t{px[1]} << 8 | uint32_t{px[2]} << 16 |
                       uint32_t{px[3]} << 24);
    }
  }
  return std::make_shared<const Picture>(rgba.width(), rgba.height(), std::move(pixels));
}

}  // namespace

PicturePtr PictureFromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  const double density = std::clamp(image.devicePixelRatio(), 1.0, kMaxDensity);
  if (density == 1) return PixelsOf(image);
  return CombineDensities({{density, PixelsOf(image)}});
}

PicturePtr PictureFromIcon(const QIcon& icon, QSize size) {
  if (icon.isNull() || size.isEmpty()) return nullptr;
  const QPixmap one = icon.pixmap(size, 1.0);
  if (one.isNull()) return nullptr;
  // Qt says what density it could give: a 1x-only icon answers 1 for 2x too.
  const QPixmap two = icon.pixmap(size, 2.0);
  const QImage base = one.toImage();
  if (two.isNull() || two.width() <= base.width()) return PixelsOf(base);
  const double density =
      std::clamp(static_cast<double>(two.width()) / base.width(), 1.0, kMaxDensity);
  return CombineDensities({{1, PixelsOf(base)}, {density, PixelsOf(two.toImage())}});
}

ImageList ImageListFromIcons(const QList<QIcon>& icons, QSize size) {
  ImageList list;
  for (const QIcon& icon : icons) {
    PicturePtr picture = PictureFromIcon(icon, size);
    if (!picture) {
      const int width = std::max(size.width(), 1);
      const int height = std::max(size.height(), 1);
      picture = std::make_shared<const Picture>(
          width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0u));
    }
    list.Add(std::move(picture));
  }
  return list;
}

}  // namespace zel::qt
