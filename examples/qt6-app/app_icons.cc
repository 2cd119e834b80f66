/*
 * Paints each icon twice, at 32 and 64 pixels, and joins both as the 1x and 2x densities of one
 * picture. QPainter works on premultiplied pixels, which are converted to straight alpha before
 * being packed into words.
 */
#include "app_icons.h"

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <vector>

namespace app {
namespace {

constexpr int kIconSize = 32;

QImage Draw(const QColor& colour, const QString& sign, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Coordinates are laid out on a 32-unit grid: at size 64 a unit is 2 pixels, so the square spans
  // 6 to 58 instead of 3 to 29.
  const qreal unit = size / 32.0;
  p.setPen(QPen(colour.darker(140), unit));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(3 * unit, 3 * unit, 26 * unit, 26 * unit), 5 * unit, 5 * unit);
  QFont font;
  font.setPixelSize(static_cast<int>(18 * unit));
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, sign);
  return image;
}

// The ribbon's pictures hold straight alpha, red in the low byte of each pixel.
zel::PicturePtr ToPicture(const QImage& drawn) {
  const QImage rgba = drawn.convertToFormat(QImage::Format_RGBA8888);
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(rgba.width()) * rgba.height());
  for (int y = 0; y < rgba.height(); ++y) {
    const uchar* row = rgba.constScanLine(y);
    for (int x = 0; x < rgba.width(); ++x) {
      const uchar* px = row + x * 4;
      // Shifting gives the same word on any byte order: F0, 80, 30, FF becomes 0xFF3080F0.
      // Widening to uint32_t first keeps alpha's shift by 24 out of the sign bit of an int.
      pixels.push_back(uint32_t{px[0]} | uint32_t{px[1]} << 8 | uint32_t{px[2]} << 16 |
                       uint32_t{px[3]} << 24);
    }
  }
  return std::make_shared<zel::Picture>(rgba.width(), rgba.height(), std::move(pixels));
}

}  // namespace

zel::PicturePtr DrawIcon(const QColor& colour, const QString& sign) {
  return zel::CombineDensities({{1, ToPicture(Draw(colour, sign, kIconSize))},
                                {2, ToPicture(Draw(colour, sign, kIconSize * 2))}});
}

}  // namespace app
