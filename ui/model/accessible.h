// A platform-independent accessibility tree: what a screen reader is told about a control.
// Controls build it from their state; bridges (AT-SPI, a host toolkit's own accessibility)
// hand it on, and the tools write it as JSON.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zel::ui {

enum class AccessibleRole { kToolBar, kPageTabList, kPageTab, kPanel, kGrouping, kPushButton };

// Bit flags; a node's states are their union.
enum AccessibleState : uint32_t {
  kStateEnabled = 1u << 0,
  kStateShowing = 1u << 1,
  kStateVisible = 1u << 2,
  kStateFocusable = 1u << 3,
  kStateFocused = 1u << 4,
  kStateSelectable = 1u << 5,
  kStateSelected = 1u << 6,
  kStatePressed = 1u << 7,
  kStateChecked = 1u << 8,
  kStateHasPopup = 1u << 9,
};

// Window pixels.
struct AccessibleBounds {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const AccessibleBounds&) const = default;
};

struct AccessibleNode {
  std::string id;  // stable while the thing it stands for exists, also across rebuilds
  AccessibleRole role = AccessibleRole::kPanel;
  std::string name;
  std::string description;
  uint32_t states = 0;
  AccessibleBounds bounds;
  std::vector<std::string> actions;  // what DoAction accepts for this node, e.g. "click"
  std::vector<AccessibleNode> children;

  // The node with `id` in this subtree, or null.
  const AccessibleNode* Find(std::string_view node_id) const;
};

// Names as AT-SPI spells them: "tool bar", "page tab list", "push button", "has popup"...
const char* RoleName(AccessibleRole role);
std::vector<std::string> StateNames(uint32_t states);

// The subtree as JSON: role, name, description, states, bounds, actions, children.
nlohmann::ordered_json AccessibleJson(const AccessibleNode& node);

}  // namespace zel::ui
