// The example's icons, drawn with QPainter at 1x and 2x: a rounded square of a colour with a
// sign on it. A real application would take its own from resources or QIcon::fromTheme.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace app {

// An icon 32 pixels square with a denser pixmap for a display of twice the density.
QIcon DrawIcon(const QColor& colour, const QString& sign);

}  // namespace app
