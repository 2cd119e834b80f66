// What ribbon-view tells a designer beyond the calls the control refuses: items that point at
// nothing, values shown otherwise than they read, and the verdict --strict gives.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/ribbon_file.h"
#include "ribbon/zel_ribbon.h"

namespace zel::host {

// "ribbon-view: warning: <what>" on a line of its own.
void PrintWarning(std::ostream& out, std::string_view what);
// Each of the file's own warnings; returns how many there were.
int PrintFileWarnings(const RibbonFile& file, std::ostream& out);

// Once the file's calls are made: a warning for each category whose tab, and each button
// whose category, the ribbon does not hold. The control keeps such items as designed and
// simply never shows them. Returns the number of warnings.
int WarnOfDanglingItems(const RibbonFile& file, const ZelRibbon& ribbon, std::ostream& out);

// The summary line --strict fails with ("ribbon-view: --strict: 2 warnings and 1 refused
// call"), or nothing when there was neither.
std::optional<std::string> StrictVerdict(int warnings, int refused);

}  // namespace zel::host
