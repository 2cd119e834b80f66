// A warning for a machine with no usable font: the captions would be drawn blank without a
// word otherwise.
#pragma once

#include <ostream>
#include <string_view>

#include "ribbon/zel_ribbon.h"

namespace zel::host {

// Writes one line to `err` naming every font the ribbon's labels ask for that no installed
// face can serve, and why; writes nothing when each of them can be drawn. Returns whether it
// warned.
bool WarnOfMissingFonts(const ZelRibbon& ribbon, std::string_view program, std::ostream& err);

}  // namespace zel::host
