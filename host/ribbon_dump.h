// The control's state and every loaded element as JSON, for --dump: tests, bug reports and
// automation see exactly what is on screen. Key names are stable.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "ribbon/zel_ribbon.h"

namespace zel::host {

nlohmann::ordered_json DumpRibbon(const ZelRibbon& ribbon);
// Writes the dump; raises kErrFileIo naming the file.
void WriteRibbonDump(const ZelRibbon& ribbon, const std::string& path);

}  // namespace zel::host
