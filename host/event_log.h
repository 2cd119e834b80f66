// One line per ribbon event, for --events: name, tab, ID, tab, caption, with backslash
// escapes for tab, CR, LF and backslash, and invalid UTF-8 replaced so a line never fails.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "ribbon/zel_ribbon.h"

namespace zel::host {

std::string EscapeEventText(std::string_view text);
std::string EventLine(std::string_view event, std::string_view id, std::string_view caption);
// Prints every event the ribbon raises to `out`, flushed at once.
void LogEvents(ZelRibbon& ribbon, std::ostream& out);

}  // namespace zel::host
