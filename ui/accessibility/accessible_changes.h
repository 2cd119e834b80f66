// What changed between two states of an accessibility tree, as a bridge tells a screen reader:
// children added and removed, states set and cleared, a new selection, the focus moving.
// Controls hand each new tree to a listener with the changes from the one told before, so a
// bridge never compares trees itself.
#pragma once

#include <vector>

#include "ui/accessibility/accessible.h"

namespace zel::ui {

// Removals first (deepest parents' order kept), then additions, then names, states,
// selections and last the focus: the order in which a screen reader can follow them. A node
// whose parent came or went is told by its parent's change alone. A node that moved to
// another parent is removed from the old one and added to the new.
std::vector<AccessibleChange> DiffAccessibleTrees(const AccessibleNode& before,
                                                  const AccessibleNode& after);

}  // namespace zel::ui
