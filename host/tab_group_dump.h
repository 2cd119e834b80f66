// The ribbon's contextual tab groups, for --dump: each with its caption, whether it shows, its
// tabs and its header's rectangle in twips, so a check can see the header span those tabs.
#pragma once

#include <nlohmann/json.hpp>

#include "ribbon/zel_ribbon.h"

namespace zel::host {

// Null when the ribbon has no group, so that such a dump has no "tabGroups" at all.
nlohmann::ordered_json DumpTabGroups(const ZelRibbon& ribbon);

}  // namespace zel::host
