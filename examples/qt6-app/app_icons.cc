/*
 * Draws each icon from scalable shapes at two pixel sizes and hands both to one QIcon.
 */
#include "app_icons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace app {
namespace {

constexpr int kIconSize = 32;

QPixmap Draw(const QColor& colour, const QString& sign, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Shapes are laid out on a 32-unit grid: at size 64 the unit is 2, so the square runs from 6 to
  // 58 pixels.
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
  // Painting ends before the image is converted.
  p.end();
  return QPixmap::fromImage(image);
}

}  // namespace

QIcon DrawIcon(const QColor& colour, const QString& sign) {
  QIcon icon;
  icon.addPixmap(Draw(colour, sign, kIconSize));
  icon.addPixmap(Draw(colour, sign, kIconSize * 2));
  return icon;
}

}  // namespace app
