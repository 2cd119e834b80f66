// Qt's keys and modifiers in the ribbon's terms.
#pragma once

#include <Qt>

#include "zelribbon/key.h"

namespace zel::qt {

// The ribbon's key for a Qt key code, or Key::kNone for one the ribbon has no use for.
Key RibbonKeyOf(int qt_key);
KeyModifiers RibbonModifiersOf(Qt::KeyboardModifiers modifiers);

}  // namespace zel::qt
