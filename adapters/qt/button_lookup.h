// Where a button the host added by ID stands in the ribbon's tables and on its panel.
#pragma once

#include <optional>
#include <string>

#include "zelribbon/pixels.h"
#include "zelribbon/zel_ribbon.h"

namespace zel::qt {

// The first table entry holding the ID, as the ribbon's readers answer for.
std::optional<int> ButtonEntry(const ZelRibbon& ribbon, const std::string& id);
// The first shown button with the ID, in the control's pixels at scale 1 (ButtonDropDown's).
std::optional<PixelRect> ShownButtonRect(const ZelRibbon& ribbon, const std::string& id);
// The element index of that button, as the keyboard's items name it.
std::optional<int> ShownButtonIndex(const ZelRibbon& ribbon, const std::string& id);

}  // namespace zel::qt
