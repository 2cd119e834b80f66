// The ribbon's accessibility tree read in Qt's terms: the tree of a widget, where a node lies
// in it, its role, states and place on the screen.
#pragma once

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <string>

#include "zelribbon/accessible.h"

class QWidget;

namespace zel::qt {

class RibbonWidget;

// The tool bar's name: the widget's accessible name, else its object name.
std::string TreeName(const RibbonWidget& widget);
// The tree as the ribbon stands now.
ui::AccessibleNode TreeOf(const RibbonWidget& widget);

// Where a node lies in the tree: the node, the one holding it and its place there.
struct Place {
  const ui::AccessibleNode* node = nullptr;
  const ui::AccessibleNode* parent = nullptr;
  int index = -1;
};
// The node with `id` below `at`; none found, a Place of nulls.
Place Locate(const ui::AccessibleNode& at, const std::string& id);
// The first node below `at` with all of `states`, or "".
std::string FirstWith(const ui::AccessibleNode& at, uint32_t states);

QAccessible::Role RoleOf(ui::AccessibleRole role);
QAccessible::State StateOf(uint32_t states);
// The Qt state that one state bit of the tree changes (enabled is Qt's disabled, showing and
// visible its invisible).
QAccessible::State ChangedState(uint32_t bit);

// A node's bounds (the widget's pixels) on the screen.
QRect ScreenRect(const QWidget& widget, const ui::AccessibleBounds& b);
// Whether the point (screen pixels) lies in the node or in one below it: a page tab holds the
// panel, which lies outside the tab itself.
bool Covers(const QWidget& widget, const ui::AccessibleNode& node, QPoint p);

}  // namespace zel::qt
