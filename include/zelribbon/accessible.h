// A platform-independent accessibility tree: what a screen reader is told about a control.
// Controls build it from their state; bridges (AT-SPI, a host toolkit's own accessibility)
// hand it on. A host that embeds the ribbon in another toolkit reads it from
// ZelRibbon::AccessibleTree and listens for its changes through an AccessibleListener.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zelribbon/export.h"

namespace zel::ui {

// kMenu and kMenuItem: a button's drop-down menu while it is open, and its items.
enum class AccessibleRole {
  kToolBar,
  kPageTabList,
  kPageTab,
  kPanel,
  kGrouping,
  kPushButton,
  kMenu,
  kMenuItem,
};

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

struct ZEL_API AccessibleNode {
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
ZEL_API const char* RoleName(AccessibleRole role);
ZEL_API std::vector<std::string> StateNames(uint32_t states);

enum class AccessibleChangeKind {
  kChildRemoved,  // `id` lost the child `child_id`, which stood at `index`
  kChildAdded,    // `id` gained the child `child_id`, now at `index`
  kState,         // `state` (one bit) of `id` became `on`
  kName,          // the name or description of `id` changed
  kSelection,     // which child of `id` is selected changed
  kFocus,         // `id` took the keyboard focus (its focused state is also told as a kState)
};

struct AccessibleChange {
  AccessibleChangeKind kind = AccessibleChangeKind::kState;
  std::string id;
  std::string child_id;
  int index = -1;
  uint32_t state = 0;
  bool on = false;
  bool operator==(const AccessibleChange&) const = default;
};

// Told of every change of a control's tree, right after it happened; `tree` is the tree as
// it now stands. The changes come in the order a screen reader can follow them: removals,
// additions, names, states, selections and last the focus.
class ZEL_API AccessibleListener {
 public:
  virtual ~AccessibleListener() = default;
  virtual void AccessibleChanged(const AccessibleNode& tree,
                                 const std::vector<AccessibleChange>& changes) = 0;
};

// The id of the focused node, or "" when none is.
ZEL_API std::string FocusedId(const AccessibleNode& tree);

}  // namespace zel::ui

namespace zel {
using ui::AccessibleBounds;
using ui::AccessibleChange;
using ui::AccessibleChangeKind;
using ui::AccessibleListener;
using ui::AccessibleNode;
using ui::AccessibleRole;
}  // namespace zel
