#include "adapters/qt/palette_scheme.h"

#include <QColor>

namespace zel::qt {

ColorScheme SchemeOfPalette(const QPalette& palette) {
  // HSL lightness, halfway: what a desktop's dark style gives its windows falls well below it.
  return palette.color(QPalette::Window).lightness() < 128 ? ColorScheme::kDark
                                                           : ColorScheme::kLight;
}

}  // namespace zel::qt
