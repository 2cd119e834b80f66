// The --a11y JSON: the ribbon's accessibility tree as a screen reader would be told it.
#pragma once

#include <string>

#include "ribbon/zel_ribbon.h"

namespace zel::host {

// The name the tools give their ribbon, as the demo's form names its control.
inline constexpr const char* kRibbonAccessibleName = "ZelRibbon1";

// Writes the tree whole or not at all; raises kErrFileIo from `program` naming the path.
void WriteAccessibleTree(const ZelRibbon& ribbon, const std::string& path, const char* program);

}  // namespace zel::host
