// What the golden tests of whole ribbons share: the window ribbon-view opens for a file and
// the fixture files it is opened with.
#pragma once

#include <string>

#include "host/ribbon_file.h"
#include "ribbon/zel_ribbon.h"
#include "ui/core/user_control.h"
#include "ui/pictures/image_list.h"

namespace zel::test_support {

// Antialiased text may round differently between FreeType builds; shapes may not move.
inline constexpr int kRibbonGoldenTolerance = 6;

// One new ribbon across the top, the demo's icons, the file's calls made (a refused call
// fails the test), dressed for `scale` before it loads.
struct ViewForm : ui::Form {
  explicit ViewForm(const host::RibbonFile& described, double scale = 1);
  ZelRibbon ribbon;
  ui::ImageList icons;
};

// tests/golden/fixtures/<name>.json.
host::RibbonFile LoadGoldenFixture(const std::string& name);

}  // namespace zel::test_support
