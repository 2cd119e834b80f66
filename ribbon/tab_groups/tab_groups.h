// Contextual tab groups: what the host declared, and the header and line each group draws
// over its tabs. Made on the first AddTabGroup, so a ribbon without groups has not one
// element more than before.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/element_family.h"
#include "ui/core/label_element.h"
#include "ui/core/surface.h"
#include "ui/data/color.h"
#include "ui/data/geometry.h"

namespace zel {

struct ContextualGroup {
  std::string id;
  std::string caption;
  ui::Color color = 0;
  bool visible = true;
  ui::Bounds header;  // as the last build placed it
};

struct ContextualGroups {
  explicit ContextualGroups(ui::Surface& surface);

  // The group at `index` in `groups`, -1 for none.
  int Find(std::string_view id) const;

  std::vector<ContextualGroup> groups;                // in the order they were added
  std::map<std::string, int, std::less<>> tab_group;  // tab ID to an index in `groups`
  // One of each per group, at the group's index: the header with the caption, and the line
  // in the group's colour along the top of its tabs.
  ui::LabelFamily header;
  ui::LabelFamily line;
};

// Where the header lies: in the strip's top margin, above the tabs' captions, so no tab moves.
inline constexpr float kTabGroupLineHeight = 15;
inline constexpr float kTabGroupHeaderHeight = 105;

}  // namespace zel
