/*
 * Builds the accessibility tree of a ribbon widget, searches it, and translates its roles, states
 * and bounds into Qt's terms. The functions keep no state between calls; searches go depth first
 * and look only below the node they are given.
 */
#include "adapters/qt/accessible_nodes.h"

#include <QWidget>

#include "zelribbon/qt/ribbon_widget.h"

namespace zel::qt {

// An accessible name set on the widget wins; the object name is the fallback and may be empty too.
std::string TreeName(const RibbonWidget& widget) {
  if (!widget.accessibleName().isEmpty()) return widget.accessibleName().toStdString();
  return widget.objectName().toStdString();
}

ui::AccessibleNode TreeOf(const RibbonWidget& widget) {
  return widget.Ribbon().AccessibleTree(TreeName(widget));
}

// The result points into the tree under `at`, so that tree must outlive it. The starting node
// itself is not matched: its own id gives an empty Place, as an unknown id does.
Place Locate(const ui::AccessibleNode& at, const std::string& id) {
  for (size_t i = 0; i < at.children.size(); ++i) {
    const ui::AccessibleNode& child = at.children[i];
    if (child.id == id) return {&child, &at, static_cast<int>(i)};
    if (Place found = Locate(child, id); found.node) return found;
  }
  return {};
}

std::string FirstWith(const ui::AccessibleNode& at, uint32_t states) {
  for (const ui::AccessibleNode& child : at.children) {
    // All the bits asked for must be set on the same node; a parent is tried before its children.
    if ((child.states & states) == states) return child.id;
    if (std::string found = FirstWith(child, states); !found.empty()) return found;
  }
  return "";
}

QAccessible::Role RoleOf(ui::AccessibleRole role) {
  switch (role) {
    case ui::AccessibleRole::kToolBar:
      return QAccessible::ToolBar;
    case ui::AccessibleRole::kPageTabList:
      return QAccessible::PageTabList;
    case ui::AccessibleRole::kPageTab:
      return QAccessible::PageTab;
    case ui::AccessibleRole::kPanel:
      return QAccessible::Pane;  // what Qt's AT-SPI support calls a panel
    case ui::AccessibleRole::kGrouping:
      return QAccessible::Grouping;
    case ui::AccessibleRole::kPushButton:
      return QAccessible::Button;
    case ui::AccessibleRole::kMenu:
      return QAccessible::PopupMenu;
    case ui::AccessibleRole::kMenuItem:
      return QAccessible::MenuItem;
  }
  return QAccessible::NoRole;
}

QAccessible::State StateOf(uint32_t states) {
  QAccessible::State s;
  const auto has = [states](uint32_t bit) { return (states & bit) != 0; };
  s.disabled = !has(ui::kStateEnabled);
  // Either missing bit is enough: a node that is visible but not showing is invisible to Qt.
  s.invisible = !has(ui::kStateVisible) || !has(ui::kStateShowing);
  s.focusable = has(ui::kStateFocusable);
  s.focused = has(ui::kStateFocused);
  s.selectable = has(ui::kStateSelectable);
  s.selected = has(ui::kStateSelected);
  s.pressed = has(ui::kStatePressed);
  s.checked = has(ui::kStateChecked);
  s.hasPopup = has(ui::kStateHasPopup);
  return s;
}

// Marks which flags changed, not their new values, so nothing is inverted as in StateOf: the
// enabled bit sets `disabled` whether the node was turned on or off.
QAccessible::State ChangedState(uint32_t bit) {
  QAccessible::State s;
  s.disabled = (bit & ui::kStateEnabled) != 0;
  s.invisible = (bit & (ui::kStateShowing | ui::kStateVisible)) != 0;
  s.focusable = (bit & ui::kStateFocusable) != 0;
  s.focused = (bit & ui::kStateFocused) != 0;
  s.selectable = (bit & ui::kStateSelectable) != 0;
  s.selected = (bit & ui::kStateSelected) != 0;
  s.pressed = (bit & ui::kStatePressed) != 0;
  s.checked = (bit & ui::kStateChecked) != 0;
  s.hasPopup = (bit & ui::kStateHasPopup) != 0;
  return s;
}

QRect ScreenRect(const QWidget& widget, const ui::AccessibleBounds& b) {
  // Bounds are relative to the widget: with its corner at (200, 100) on the screen, (10, 5)
  // becomes (210, 105), the size unchanged.
  return QRect(b.x, b.y, b.width, b.height).translated(widget.mapToGlobal(QPoint(0, 0)));
}

bool Covers(const QWidget& widget, const ui::AccessibleNode& node, QPoint p) {
  if (ScreenRect(widget, node.bounds).contains(p)) return true;
  // Children are tried even though the node itself missed, so one lying outside its parent's
  // bounds still counts.
  for (const ui::AccessibleNode& child : node.children) {
    if (Covers(widget, child, p)) return true;
  }
  return false;
}

}  // namespace zel::qt
