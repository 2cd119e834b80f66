// The tooltip a window shows, for --dump: its text, its description when it is a rich one, and
// the box drawn as [left, top, width, height] in twips in the form's coordinates.
#pragma once

#include <nlohmann/json.hpp>

#include "ui/window/tooltip.h"

namespace zel::host {

// Null while none shows, so that a dump without a tooltip has no "tooltip" at all. `scale` is
// the window's, whose frame pixels the tip is placed in.
nlohmann::ordered_json DumpTooltip(const ui::Tooltip& tip, double scale);

}  // namespace zel::host
