/*
 * Scales between widget and device pixels, rounding outward wherever the result has to cover its
 * input.
 */
#include "adapters/qt/device_pixels.h"

#include <cmath>

namespace zel::qt {

// Both edges are rounded, not the width: at ratio 1.5, x 1 and width 1 span 0.67 to 1.33, giving x
// 0 and width 2.
QRect LogicalRect(const PixelRect& r, double ratio) {
  const int x0 = static_cast<int>(std::floor(r.x / ratio));
  const int y0 = static_cast<int>(std::floor(r.y / ratio));
  const int x1 = static_cast<int>(std::ceil((r.x + r.width) / ratio));
  const int y1 = static_cast<int>(std::ceil((r.y + r.height) / ratio));
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

QPoint DevicePoint(QPointF logical, double ratio) {
  return QPoint(static_cast<int>(std::floor(logical.x() * ratio)),
                static_cast<int>(std::floor(logical.y() * ratio)));
}

int DevicePixels(int logical, double ratio) {
  return static_cast<int>(std::lround(logical * ratio));
}

int LogicalPixels(int device, double ratio) {
  return static_cast<int>(std::ceil(device / ratio));
}

}  // namespace zel::qt
