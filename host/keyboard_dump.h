// The ribbon's keyboard access as the dump shows it: the mode, the focused item and the
// KeyTips being shown.
#pragma once

#include <nlohmann/json.hpp>

#include "ribbon/zel_ribbon.h"

namespace zel::host {

nlohmann::ordered_json DumpKeyboard(const ZelRibbon& ribbon);

}  // namespace zel::host
