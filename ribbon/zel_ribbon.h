// The control's public class with everything its own sources use besides.
#pragma once

#include "ribbon/elements.h"
#include "ribbon/family_groups.h"
#include "ribbon/items/item_states.h"
#include "ribbon/keyboard/keyboard.h"
#include "ribbon/ribbon_control.h"
#include "ribbon/tables.h"
#include "skins/resource_picture.h"
#include "skins/theme.h"
#include "ui/accessibility/accessible.h"
#include "ui/accessibility/accessible_changes.h"
#include "ui/core/key.h"
#include "ui/core/overlay_mark.h"
#include "ui/core/user_control.h"
#include "zelribbon/zel_ribbon.h"

namespace zel {

// The listener of the accessibility tree and the tree it was last told.
struct AccessibleWatch {
  ui::AccessibleListener* listener = nullptr;
  std::string name;
  ui::AccessibleNode told;
};

}  // namespace zel
