// The colour scheme a Qt palette asks for: dark when its window colour is dark.
#pragma once

#include <QPalette>

#include "zelribbon/color_scheme.h"

namespace zel::qt {

ColorScheme SchemeOfPalette(const QPalette& palette);

}  // namespace zel::qt
