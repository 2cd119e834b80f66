// The widget's device-independent pixels and the ribbon's device pixels, and the one QImage
// format whose bytes are a PixelFormat's, so that neither side swizzles a pixel.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QtGlobal>

#include "zelribbon/pixels.h"

namespace zel::qt {

// Format_RGB32 is 0xffRRGGBB in a native word: B, G, R, A in memory on a little-endian
// machine, the ribbon's kBGRA8888. It is also what the raster paint engine draws fastest.
// Elsewhere Format_RGBA8888 is R, G, B, A on every machine.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
inline constexpr QImage::Format kFrameFormat = QImage::Format_RGB32;
inline constexpr PixelFormat kRibbonFormat = PixelFormat::kBGRA8888;
#else
inline constexpr QImage::Format kFrameFormat = QImage::Format_RGBA8888;
inline constexpr PixelFormat kRibbonFormat = PixelFormat::kRGBA8888;
#endif

// The smallest widget rectangle that covers a rectangle of device pixels.
QRect LogicalRect(const PixelRect& r, double ratio);
// The device pixel under a point of the widget.
QPoint DevicePoint(QPointF logical, double ratio);
// How many device pixels `logical` widget pixels take, rounded to the nearest.
int DevicePixels(int logical, double ratio);
// How many widget pixels cover `device` pixels.
int LogicalPixels(int device, double ratio);

}  // namespace zel::qt
