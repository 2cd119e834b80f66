// What changed between two states of an accessibility tree, as a bridge tells a screen reader:
// children added and removed, states set and cleared, a new selection, the focus moving.
// Controls hand each new tree to a listener with the changes from the one told before, so a
// bridge never compares trees itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/model/accessible.h"

namespace zel::ui {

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

// Removals first (deepest parents' order kept), then additions, then names, states,
// selections and last the focus: the order in which a screen reader can follow them. A node
// whose parent came or went is told by its parent's change alone. A node that moved to
// another parent is removed from the old one and added to the new.
std::vector<AccessibleChange> DiffAccessibleTrees(const AccessibleNode& before,
                                                  const AccessibleNode& after);

// Told of every change of a control's tree, right after it happened; `tree` is the tree as
// it now stands.
class AccessibleListener {
 public:
  virtual ~AccessibleListener() = default;
  virtual void AccessibleChanged(const AccessibleNode& tree,
                                 const std::vector<AccessibleChange>& changes) = 0;
};

// The id of the focused node, or "" when none is.
std::string FocusedId(const AccessibleNode& tree);

}  // namespace zel::ui
