// What a bridge is told between two trees: each kind of change, their order, and what is
// left out because a parent's change says it already.
#include "ui/accessibility/accessible_changes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zel::ui {

// Beside the type, where the test framework looks for it, so that a failed comparison of
// changes prints them rather than their bytes.
void PrintTo(const AccessibleChange& c, std::ostream* os) {
  *os << static_cast<int>(c.kind) << " " << c.id << " " << c.child_id << " " << c.index << " "
      << c.state << " " << c.on;
}

namespace {

using Kind = AccessibleChangeKind;

// The name is set equal to the id, so two trees built with the same ids differ in no name unless a
// test changes one by hand.
AccessibleNode N(std::string id, uint32_t states = 0, std::vector<AccessibleNode> children = {}) {
  AccessibleNode node;
  node.id = id;
  node.name = id;
  node.states = states;
  node.children = std::move(children);
  return node;
}

// `index` is the place among the parent's children: the new one for an added child, the old one
// for a removed child. Removing x from {x, y} gives 0.
AccessibleChange Child(Kind kind, std::string parent, std::string child, int index) {
  AccessibleChange c;
  c.kind = kind;
  c.id = std::move(parent);
  c.child_id = std::move(child);
  c.index = index;
  return c;
}

// Describes one state bit going on or off; a node on which two bits change would need two of
// these.
AccessibleChange State(std::string id, uint32_t state, bool on) {
  AccessibleChange c;
  c.kind = Kind::kState;
  c.id = std::move(id);
  c.state = state;
  c.on = on;
  return c;
}

// For the kinds that carry nothing beyond the id of the node they concern. The other fields keep
// their defaults, which the comparison in the test relies on.
AccessibleChange Of(Kind kind, std::string id) {
  AccessibleChange c;
  c.kind = kind;
  c.id = std::move(id);
  return c;
}

struct DiffCase {
  const char* name;
  AccessibleNode before;
  AccessibleNode after;
  std::vector<AccessibleChange> expected;
};

// Lets gtest show a failing parameter by its case name instead of dumping the bytes of two trees.
void PrintTo(const DiffCase& c, std::ostream* os) { *os << c.name; }

class DiffTest : public testing::TestWithParam<DiffCase> {};

// Compares whole vectors, so an extra change, a missing one or a different order fails the case.
TEST_P(DiffTest, TellsWhatChanged) {
  const DiffCase& c = GetParam();
  EXPECT_EQ(DiffAccessibleTrees(c.before, c.after), c.expected);
}

// Tab a is selected and holds the panel, tab b is neither; the selection case swaps both facts at
// once.
const AccessibleNode kTabs = N("bar", 0, {N("tabs", 0, {N("a", kStateSelected, {N("panel")}), N("b")})});

// The expected lists fix an order: children removed and added first, then state bits, then the
// selection or focus notice. Nodes are matched by id and not by position, so when x goes from {x,
// y}, y is not reported although it moves from index 1 to 0. The selection notice names the
// container, tabs, while the focus notice names the node that gained the focus.
INSTANTIATE_TEST_SUITE_P(
    Trees, DiffTest,
    testing::ValuesIn(std::vector<DiffCase>{
        {"SameTree", kTabs, kTabs, {}},
        {"ChildAddedAtTheEnd",
         N("r", 0, {N("x")}),
         N("r", 0, {N("x"), N("y")}),
         {Child(Kind::kChildAdded, "r", "y", 1)}},
        {"ChildRemoved",
         N("r", 0, {N("x"), N("y")}),
         N("r", 0, {N("y")}),
         {Child(Kind::kChildRemoved, "r", "x", 0)}},
        // A subtree that goes is told once, at its top: the bridge drops the rest with it.
        {"SubtreeRemovedAtItsTop",
         N("r", 0, {N("x", 0, {N("x1"), N("x2")})}),
         N("r"),
         {Child(Kind::kChildRemoved, "r", "x", 0)}},
        {"SelectionMovesThePanel",
         kTabs,
         N("bar", 0, {N("tabs", 0, {N("a"), N("b", kStateSelected, {N("panel")})})}),
         {Child(Kind::kChildRemoved, "a", "panel", 0), Child(Kind::kChildAdded, "b", "panel", 0),
          State("a", kStateSelected, false), State("b", kStateSelected, true),
          Of(Kind::kSelection, "tabs")}},
        {"FocusMoves",
         N("r", 0, {N("x", kStateFocused), N("y")}),
         N("r", 0, {N("x"), N("y", kStateFocused)}),
         {State("x", kStateFocused, false), State("y", kStateFocused, true),
          Of(Kind::kFocus, "y")}},
        {"FocusLeaves",
         N("r", 0, {N("x", kStateFocused)}),
         N("r", 0, {N("x")}),
         {State("x", kStateFocused, false)}},
        {"FocusOnANewNode",
         N("r"),
         N("r", 0, {N("x", kStateFocused)}),
         {Child(Kind::kChildAdded, "r", "x", 0), State("x", kStateFocused, true),
          Of(Kind::kFocus, "x")}},
        {"PressedAndReleased",
         N("r", 0, {N("x", kStateEnabled)}),
         N("r", 0, {N("x", kStateEnabled | kStatePressed)}),
         {State("x", kStatePressed, true)}},
        {"NameChanged",
         N("r", 0, {N("x")}),
         [] {
           // The id has to stay x: with a new id this would be a removal and an addition instead
           // of a renaming.
           AccessibleNode r = N("r", 0, {N("x")});
           r.children[0].name = "renamed";
           return r;
         }(),
         {Of(Kind::kName, "x")}},
        // Bounds are read when asked for; a move alone is no change to tell.
        {"BoundsOnly",
         N("r"),
         [] {
           AccessibleNode r = N("r");
           r.bounds = {1, 2, 3, 4};
           return r;
         }(),
         {}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// kTabs has a selected node but no focused one, so selection must not pass for focus. In the
// second tree the focused node sits two levels down, which a look at the root's children alone
// would miss.
TEST(FocusedIdTest, IsTheFocusedNodeOrNone) {
  EXPECT_EQ(FocusedId(kTabs), "");
  EXPECT_EQ(FocusedId(N("r", 0, {N("x"), N("y", 0, {N("z", kStateFocused)})})), "z");
}

}  // namespace
}  // namespace zel::ui
