// The control's state and every loaded element as JSON, for --dump: tests, bug reports and
// automation see exactly what is on screen. Key names are stable.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "ribbon/zel_ribbon.h"
#include "ui/window/window.h"

namespace zel::host {

// With `window`, the tooltip it shows, if any, as "tooltip".
nlohmann::ordered_json DumpRibbon(const ZelRibbon& ribbon, const ui::Window* window = nullptr);
// Writes the dump whole or not at all (ui::WriteWholeFile); raises kErrFileIo from `source`
// naming the file and the system's reason.
void WriteRibbonDump(const ZelRibbon& ribbon, const std::string& path, const char* source,
                     const ui::Window* window = nullptr);

}  // namespace zel::host
