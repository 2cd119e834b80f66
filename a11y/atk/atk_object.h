// The ATK objects of the bridge: one GObject type for every node (component and action), a
// subtype for page tab lists (selection too), and the kinds for the application and its frame.
#pragma once

#include <atk/atk.h>

#include <string>

#include "a11y/atk/atk_tree.h"

namespace zel::a11y {

enum class ObjectKind { kApplication, kFrame, kNode };

// A new object (one reference, the caller's) of `kind`; for a node, `node` says which.
AtkObject* NewAtkObject(BridgeState* state, ObjectKind kind, const ui::AccessibleNode* node);
// Cuts an object off its bridge: from then on it is defunct and empty.
void DetachAtkObject(AtkObject* object);

AtkRole AtkRoleOf(ui::AccessibleRole role);

}  // namespace zel::a11y
