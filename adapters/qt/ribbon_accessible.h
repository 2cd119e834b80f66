// The ribbon's accessibility tree in Qt's accessibility: the widget is the tool bar, and each
// node of the tree below it (page tab list, page tabs, panel, groupings, push buttons) is an
// interface of its own, looked up by the node's stable id, so that Qt's AT-SPI support and
// any other client of QAccessible read and drive the ribbon.
#pragma once

class QAccessibleEvent;

namespace zel::qt {

class RibbonWidget;

// Sees every event the widgets send, before Qt's accessibility, which passes them on only
// while a platform client listens. Returns the observer it replaces.
using AccessibilityObserver = void (*)(QAccessibleEvent* event);
AccessibilityObserver ObserveAccessibility(AccessibilityObserver observer);

// Registers the interface factory with Qt, once per process.
void InstallAccessibility();
// The widget's destructor has begun: the ribbon tells its interface of no more changes.
// (Until a client has asked for the interface, the ribbon builds no tree for it at all.)
void ForgetAccessibility(RibbonWidget& widget);

}  // namespace zel::qt
