// The accessibility tree (zelribbon/accessible.h) as the tools write it: JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "zelribbon/accessible.h"

namespace zel::ui {

// The subtree as JSON: role, name, description, states, bounds, actions, children.
nlohmann::ordered_json AccessibleJson(const AccessibleNode& node);

}  // namespace zel::ui
