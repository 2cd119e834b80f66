// A contextual tab group as the ribbon shows it (ZelRibbon::TabGroups): tabs that belong
// together, drawn in one colour under a header with the group's caption.
#pragma once

#include <string>
#include <vector>

#include "zelribbon/bounds.h"
#include "zelribbon/color.h"

namespace zel {

struct TabGroupInfo {
  std::string id;
  std::string caption;
  ui::Color color = 0;
  bool visible = true;
  // The IDs of the tabs in the group, in the order of the tab table.
  std::vector<std::string> tabs;
  // The header over the group's tabs as the last Refresh placed it, in twips: from the left
  // edge of its first shown tab to the right edge of its last. Zero wide while none shows.
  ui::Bounds header;
};

}  // namespace zel
