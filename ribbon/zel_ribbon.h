// The control's public class with everything its own sources, tools and tests use besides.
#pragma once

#include "ribbon/elements.h"
#include "ribbon/family_groups.h"
#include "ribbon/items/item_states.h"
#include "ribbon/keyboard/keyboard.h"
#include "ribbon/ribbon_control.h"
#include "ribbon/ribbon_impl.h"
#include "ribbon/tables.h"
#include "ui/accessibility/accessible.h"
#include "ui/accessibility/accessible_changes.h"
#include "ui/core/key.h"
#include "ui/core/overlay_mark.h"
#include "ui/core/user_control.h"
#include "zelribbon/zel_ribbon.h"
