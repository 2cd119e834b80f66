// The widget's layout direction as the ribbon's: a right-to-left application (or a widget set
// to it) shows the ribbon mirrored.
#pragma once

#include <QWidget>

#include "zelribbon/embedded_ribbon.h"

namespace zel::qt {

void FollowLayoutDirection(const QWidget& widget, EmbeddedRibbon& ribbon);

}  // namespace zel::qt
