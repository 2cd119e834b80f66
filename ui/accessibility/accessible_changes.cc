/*
 * Compares two accessibility trees by node id and lists the differences. DiffAccessibleTrees
 * indexes both trees, then runs the four Tell passes, which append to one vector, so the order of
 * the calls is the order of the report. The indexes hold views and pointers into the trees, which
 * must stay alive and unmodified until the comparison ends. Matching rests on ids alone, so they
 * need to be unique within a tree.
 */
#include "ui/accessibility/accessible_changes.h"

#include <set>
#include <string_view>
#include <unordered_map>

namespace zel::ui {
namespace {

// Where a node stands in its tree. The parent is null for the root alone.
struct Placed {
  const AccessibleNode* node = nullptr;
  const AccessibleNode* parent = nullptr;
  int index = -1;
};

using Index = std::unordered_map<std::string_view, Placed>;

void IndexTree(const AccessibleNode& node, const AccessibleNode* parent, int index, Index& out) {
  // The key views the node's own id without copying it, and emplace keeps the first entry if an id
  // occurs twice.
  out.emplace(node.id, Placed{&node, parent, index});
  for (size_t i = 0; i < node.children.size(); ++i) {
    IndexTree(node.children[i], &node, static_cast<int>(i), out);
  }
}

// Pre-order, so that parents' changes come before their children's.
template <class Visit>
void Walk(const AccessibleNode& node, Visit&& visit) {
  visit(node);
  for (const AccessibleNode& child : node.children) Walk(child, visit);
}

bool SameParent(const Placed& a, const Placed& b) {
  // Two roots count as having the same parent; a root and a child do not. Otherwise ids are
  // compared, since nodes of separate trees never share an address.
  if (!a.parent || !b.parent) return !a.parent && !b.parent;
  return a.parent->id == b.parent->id;
}

AccessibleChange Change(AccessibleChangeKind kind, const std::string& id, uint32_t state = 0,
                        bool on = false) {
  AccessibleChange c;
  c.kind = kind;
  c.id = id;
  c.state = state;
  c.on = on;
  return c;
}

// Needs a placed node with a parent; both callers return early for a root.
AccessibleChange ChildChange(AccessibleChangeKind kind, const Placed& placed) {
  AccessibleChange c;
  c.kind = kind;
  c.id = placed.parent->id;
  c.child_id = placed.node->id;
  c.index = placed.index;
  return c;
}

// Children that left their parent (or the tree), where the parent itself stays.
void TellRemovals(const AccessibleNode& before, const Index& was, const Index& now,
                  std::vector<AccessibleChange>& out) {
  Walk(before, [&](const AccessibleNode& node) {
    const Placed& old = was.at(node.id);
    if (!old.parent || !now.count(old.parent->id)) return;
    const auto it = now.find(node.id);
    if (it != now.end() && SameParent(old, it->second)) return;
    // The index is the place in the old tree, with no allowance for removals already told: losing
    // the first two children gives 0 and 1, not 0 and 0.
    out.push_back(ChildChange(AccessibleChangeKind::kChildRemoved, old));
  });
}

void TellAdditions(const AccessibleNode& after, const Index& was, const Index& now,
                   std::vector<AccessibleChange>& out) {
  Walk(after, [&](const AccessibleNode& node) {
    const Placed& placed = now.at(node.id);
    if (!placed.parent || !was.count(placed.parent->id)) return;
    const auto it = was.find(node.id);
    if (it != was.end() && SameParent(it->second, placed)) return;
    out.push_back(ChildChange(AccessibleChangeKind::kChildAdded, placed));
  });
}

// Names and every state but the focus, of the nodes in both trees; a selection change is
// told once for the list whose children it concerns.
void TellStates(const AccessibleNode& after, const Index& was, std::vector<AccessibleChange>& out) {
  std::set<std::string> selections;
  std::vector<AccessibleChange> states;
  Walk(after, [&](const AccessibleNode& node) {
    const auto it = was.find(node.id);
    if (it == was.end()) return;
    const AccessibleNode& old = *it->second.node;
    if (old.name != node.name || old.description != node.description) {
      out.push_back(Change(AccessibleChangeKind::kName, node.id));
    }
    // XOR leaves the bits that differ: old 0110 and new 0011 give 0101, so the lowest bit is told
    // as set and the third as cleared. The focus is masked out because TellFocus reports it.
    const uint32_t flipped = (old.states ^ node.states) & ~kStateFocused;
    // When the top bit has flipped, the comparison with flipped never ends the loop; the shift to
    // zero does.
    for (uint32_t bit = 1; bit != 0 && bit <= flipped; bit <<= 1) {
      if (!(flipped & bit)) continue;
      states.push_back(Change(AccessibleChangeKind::kState, node.id, bit, (node.states & bit) != 0));
      if (bit == kStateSelected && it->second.parent) selections.insert(it->second.parent->id);
    }
  });
  // States were held back until here so that all name changes come before them.
  out.insert(out.end(), states.begin(), states.end());
  // Walking the new tree puts the selections in tree order and skips a list that is no longer
  // there.
  Walk(after, [&](const AccessibleNode& node) {
    if (selections.count(node.id)) out.push_back(Change(AccessibleChangeKind::kSelection, node.id));
  });
}

void TellFocus(const AccessibleNode& before, const AccessibleNode& after, const Index& now,
               std::vector<AccessibleChange>& out) {
  const std::string was = FocusedId(before);
  const std::string is = FocusedId(after);
  if (was == is) return;
  // A node that has left the tree gets no cleared state, as nothing remains to carry it.
  if (!was.empty() && now.count(was)) {
    out.push_back(Change(AccessibleChangeKind::kState, was, kStateFocused, false));
  }
  if (is.empty()) return;
  out.push_back(Change(AccessibleChangeKind::kState, is, kStateFocused, true));
  out.push_back(Change(AccessibleChangeKind::kFocus, is));
}

}  // namespace

std::string FocusedId(const AccessibleNode& tree) {
  if (tree.states & kStateFocused) return tree.id;
  for (const AccessibleNode& child : tree.children) {
    std::string found = FocusedId(child);
    // An empty string means no focus in that branch, so the search goes on to the next child.
    if (!found.empty()) return found;
  }
  return "";
}

std::vector<AccessibleChange> DiffAccessibleTrees(const AccessibleNode& before,
                                                  const AccessibleNode& after) {
  Index was, now;
  IndexTree(before, nullptr, 0, was);
  IndexTree(after, nullptr, 0, now);
  std::vector<AccessibleChange> changes;
  TellRemovals(before, was, now, changes);
  TellAdditions(after, was, now, changes);
  TellStates(after, was, changes);
  TellFocus(before, after, now, changes);
  return changes;
}

}  // namespace zel::ui
