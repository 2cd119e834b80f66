// Reading a whole surface back for comparisons: every loaded element with all its properties,
// and where an element lies in the stacking order.
#pragma once

#include <string>

#include "ribbon/zel_ribbon.h"

namespace zel::test_support {

// One line per loaded element, bottom of the stacking order first, with geometry, visibility,
// tag and the properties of its kind (pictures, captions, colours, font, tooltip). Pictures
// are named by identity, or by size when two ribbons (each with its own skin pictures) are
// compared.
enum class PictureNaming { kIdentity, kSize };
std::string DumpElements(const ui::Surface& surface,
                         PictureNaming pictures = PictureNaming::kIdentity);

// Position of an element in the stacking order, 0 at the bottom.
int ZRank(const ZelRibbon& r, const std::string& family, int index);

}  // namespace zel::test_support
