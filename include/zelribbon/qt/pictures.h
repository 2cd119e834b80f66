// Qt's images and icons as the ribbon's pictures, so that resource icons and theme icons
// (QIcon::fromTheme) serve as they are.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>

#include "zelribbon/image_list.h"
#include "zelribbon/picture.h"
#include "zelribbon/qt/export.h"

namespace zel::qt {

// The image's pixels, any format, as a picture (straight alpha). An image whose device pixel
// ratio is above 1 is taken as drawn at that density: its pixels are the picture's denser
// drawing and its 1x drawing is resampled from them. A null image gives a null picture.
ZEL_QT_API PicturePtr PictureFromImage(const QImage& image);

// The icon at `size` device-independent pixels, its 1x and its 2x pixmap the picture's two
// densities (the 2x one only when the icon has a denser drawing than the 1x one). A null icon
// gives a null picture.
ZEL_QT_API PicturePtr PictureFromIcon(const QIcon& icon, QSize size = QSize(32, 32));

// An image list of the icons in their order, numbered from 1 as AddButton takes them; a null
// icon takes its number with a transparent picture.
ZEL_QT_API ImageList ImageListFromIcons(const QList<QIcon>& icons, QSize size = QSize(32, 32));

}  // namespace zel::qt
