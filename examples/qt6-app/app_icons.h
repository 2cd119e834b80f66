// The example's icons, drawn with QPainter at 1x and 2x: a rounded square of a colour with a
// sign on it. A real application would load its own art with zel::LoadPicture.
#pragma once

#include <QColor>
#include <QString>
#include <zelribbon/zelribbon.h>

namespace app {

// An icon 32 pixels square with a denser drawing for a display of twice the density.
zel::PicturePtr DrawIcon(const QColor& colour, const QString& sign);

}  // namespace app
