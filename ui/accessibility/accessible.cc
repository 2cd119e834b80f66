/*
 * Turns a subtree of accessibility nodes into ordered JSON and finds nodes by id. AccessibleJson
 * builds one object per node and calls itself for the children, taking the role's words from
 * RoleName and the list of states from StateNames, which reads the table of bits below. None of
 * these functions changes the tree.
 */
#include "ui/accessibility/accessible.h"

#include <array>
#include <utility>

#include "ui/data/utf8.h"

namespace zel::ui {
namespace {

// The row order is the order of names in the output, and a bit with no row here is left out
// without notice.
constexpr std::array<std::pair<uint32_t, const char*>, 10> kStateNames{{
    {kStateEnabled, "enabled"},
    {kStateShowing, "showing"},
    {kStateVisible, "visible"},
    {kStateFocusable, "focusable"},
    {kStateFocused, "focused"},
    {kStateSelectable, "selectable"},
    {kStateSelected, "selected"},
    {kStatePressed, "pressed"},
    {kStateChecked, "checked"},
    {kStateHasPopup, "has popup"},
}};

}  // namespace

const AccessibleNode* AccessibleNode::Find(std::string_view node_id) const {
  // A node is tested before its children, so the first match in pre-order wins. The result points
  // into this tree.
  if (id == node_id) return this;
  for (const AccessibleNode& child : children) {
    if (const AccessibleNode* found = child.Find(node_id)) return found;
  }
  return nullptr;
}

const char* RoleName(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::kToolBar:
      return "tool bar";
    case AccessibleRole::kPageTabList:
      return "page tab list";
    case AccessibleRole::kPageTab:
      return "page tab";
    case AccessibleRole::kPanel:
      return "panel";
    case AccessibleRole::kGrouping:
      return "grouping";
    case AccessibleRole::kPushButton:
      return "push button";
    case AccessibleRole::kMenu:
      return "menu";
    case AccessibleRole::kMenuItem:
      return "menu item";
  }
  // Reached only by a value outside the cases; with no default label, compilers can warn about an
  // unhandled enumerator.
  return "unknown";
}

std::vector<std::string> StateNames(uint32_t states) {
  std::vector<std::string> names;
  for (const auto& [bit, name] : kStateNames) {
    if (states & bit) names.emplace_back(name);
  }
  return names;
}

nlohmann::ordered_json AccessibleJson(const AccessibleNode& node) {
  nlohmann::ordered_json j;
  // The JSON library throws on invalid UTF-8 when it serialises, so free text goes through
  // SanitizeUtf8 first.
  j["id"] = SanitizeUtf8(node.id);
  j["role"] = RoleName(node.role);
  j["name"] = SanitizeUtf8(node.name);
  j["description"] = SanitizeUtf8(node.description);
  j["states"] = StateNames(node.states);
  j["bounds"] = {{"x", node.bounds.x},
                 {"y", node.bounds.y},
                 {"width", node.bounds.width},
                 {"height", node.bounds.height}};
  j["actions"] = node.actions;
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (const AccessibleNode& child : node.children) children.push_back(AccessibleJson(child));
  j["children"] = std::move(children);
  return j;
}

}  // namespace zel::ui
