// The popups a control has open, for --dump: one entry each with its kind, its owner, its
// rectangle and its items, every rectangle in twips in the form's coordinates, so a script's
// click at an item's centre reaches it.
#pragma once

#include <nlohmann/json.hpp>

#include "ui/core/user_control.h"

namespace zel::host {

// Null when none is open, so that a dump without popups has no "popups" at all.
nlohmann::ordered_json DumpPopups(const ui::UserControl& control);

}  // namespace zel::host
