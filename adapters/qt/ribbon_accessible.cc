// Each question a client asks reads the ribbon's tree afresh: it is small, and a tree kept
// between questions could tell of a tab the host has just removed.
#include "adapters/qt/ribbon_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/model/accessible.h"
#include "zelribbon/qt/ribbon_widget.h"

namespace zel::qt {
namespace {

using ui::AccessibleNode;

constexpr const char* kClick = "click";
constexpr const char* kOpenMenu = "open menu";

std::string TreeName(const RibbonWidget& widget) {
  if (!widget.accessibleName().isEmpty()) return widget.accessibleName().toStdString();
  return widget.objectName().toStdString();
}

AccessibleNode TreeOf(const RibbonWidget& widget) {
  return widget.Ribbon().AccessibleTree(TreeName(widget));
}

// Where a node lies in the tree: the node, the one holding it and its place there.
struct Place {
  const AccessibleNode* node = nullptr;
  const AccessibleNode* parent = nullptr;
  int index = -1;
};

Place Locate(const AccessibleNode& at, const std::string& id) {
  for (size_t i = 0; i < at.children.size(); ++i) {
    const AccessibleNode& child = at.children[i];
    if (child.id == id) return {&child, &at, static_cast<int>(i)};
    if (Place found = Locate(child, id); found.node) return found;
  }
  return {};
}

void CollectIds(const AccessibleNode& at, std::vector<std::string>& ids) {
  for (const AccessibleNode& child : at.children) {
    ids.push_back(child.id);
    CollectIds(child, ids);
  }
}

// The first node below `at` with all of `states`, or "".
std::string FirstWith(const AccessibleNode& at, uint32_t states) {
  for (const AccessibleNode& child : at.children) {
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
  }
  return QAccessible::NoRole;
}

QAccessible::State StateOf(uint32_t states) {
  QAccessible::State s;
  const auto has = [states](uint32_t bit) { return (states & bit) != 0; };
  s.disabled = !has(ui::kStateEnabled);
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

QRect ScreenRect(const QWidget& widget, const ui::AccessibleBounds& b) {
  return QRect(b.x, b.y, b.width, b.height).translated(widget.mapToGlobal(QPoint(0, 0)));
}

// Whether the point (screen pixels) lies in the node or in one below it: a page tab holds the
// panel, which lies outside the tab itself.
bool Covers(const QWidget& widget, const AccessibleNode& node, QPoint p) {
  if (ScreenRect(widget, node.bounds).contains(p)) return true;
  for (const AccessibleNode& child : node.children) {
    if (Covers(widget, child, p)) return true;
  }
  return false;
}

class RibbonAccessible;
RibbonAccessible* RootOf(RibbonWidget* widget);

// The tool bar interface of each widget some client has asked for. Until one has, nobody
// listens, and the widget spends nothing on telling of changes.
std::map<const RibbonWidget*, RibbonAccessible*>& Roots() {
  static std::map<const RibbonWidget*, RibbonAccessible*> roots;
  return roots;
}

AccessibilityObserver g_observer = nullptr;

void Deliver(QAccessibleEvent& event) {
  if (g_observer) g_observer(&event);
  QAccessible::updateAccessibility(&event);
}

// One node of the tree below the tool bar, known by its id.
class NodeAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  NodeAccessible(RibbonWidget* widget, std::string id) : widget_(widget), id_(std::move(id)) {}

  bool isValid() const override {
    AccessibleNode tree;
    return Read(tree).node != nullptr;
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return widget_ ? widget_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override {
    AccessibleNode tree;
    const Place place = Read(tree);
    return place.node ? static_cast<int>(place.node->children.size()) : 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override {
    AccessibleNode tree;
    const Place place = Read(tree);
    if (!place.node) return {};
    if (t == QAccessible::Name) return QString::fromStdString(place.node->name);
    if (t == QAccessible::Description) return QString::fromStdString(place.node->description);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    AccessibleNode tree;
    const Place place = Read(tree);
    return place.node ? ScreenRect(*widget_, place.node->bounds) : QRect();
  }
  QAccessible::Role role() const override {
    AccessibleNode tree;
    const Place place = Read(tree);
    return place.node ? RoleOf(place.node->role) : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    AccessibleNode tree;
    const Place place = Read(tree);
    if (place.node) return StateOf(place.node->states);
    QAccessible::State gone;
    gone.invalid = true;
    return gone;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }

  // "click" is Qt's press, and a split button's "open menu" its show-menu action.
  QStringList actionNames() const override {
    AccessibleNode tree;
    const Place place = Read(tree);
    if (!place.node) return {};
    QStringList names;
    for (const std::string& action : place.node->actions) {
      if (action == kClick) names.push_back(pressAction());
      if (action == kOpenMenu) names.push_back(showMenuAction());
    }
    return names;
  }
  void doAction(const QString& name) override {
    if (!widget_) return;
    const char* action = name == pressAction()      ? kClick
                         : name == showMenuAction() ? kOpenMenu
                                                    : nullptr;
    if (action == nullptr) return;
    try {
      widget_->Ribbon().DoAccessibleAction(id_, action);
    } catch (const std::exception& e) {
      qWarning("ZelRibbon: %s", e.what());
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  const std::string& Id() const { return id_; }

 private:
  // The tree as it stands, and this node's place in it (none once the node is gone).
  Place Read(AccessibleNode& tree) const {
    if (!widget_) return {};
    tree = TreeOf(*widget_);
    return Locate(tree, id_);
  }

  QPointer<RibbonWidget> widget_;
  std::string id_;
};

// The widget itself: the tool bar at the top of the tree.
class RibbonAccessible : public QAccessibleWidget {
 public:
  explicit RibbonAccessible(RibbonWidget* widget)
      : QAccessibleWidget(widget, QAccessible::ToolBar), key_(widget) {
    Roots()[key_] = this;
    Notify();  // what the client is told of changes from
  }

  ~RibbonAccessible() override {
    Roots().erase(key_);
    for (const auto& [id, unique] : nodes_) {
      if (QAccessible::accessibleInterface(unique)) QAccessible::deleteAccessibleInterface(unique);
    }
  }

  // The one interface of the node with `id`, made the first time it is asked for.
  QAccessibleInterface* Node(const std::string& id) const {
    if (const auto it = nodes_.find(id); it != nodes_.end()) {
      if (QAccessibleInterface* known = QAccessible::accessibleInterface(it->second)) return known;
    }
    auto* made = new NodeAccessible(Widget(), id);
    nodes_[id] = QAccessible::registerAccessibleInterface(made);
    return made;
  }

  // The interface of `node`'s child `index` in `tree`.
  QAccessibleInterface* ChildOf(const AccessibleNode& node, int index) const {
    if (index < 0 || index >= static_cast<int>(node.children.size())) return nullptr;
    return Node(node.children[static_cast<size_t>(index)].id);
  }

  int IndexIn(const AccessibleNode& node, const QAccessibleInterface* child) const {
    const auto* known = dynamic_cast<const NodeAccessible*>(child);
    if (!known) return -1;
    for (size_t i = 0; i < node.children.size(); ++i) {
      if (node.children[i].id == known->Id()) return static_cast<int>(i);
    }
    return -1;
  }

  QAccessibleInterface* ChildAt(const AccessibleNode& node, int x, int y) const {
    for (size_t i = 0; i < node.children.size(); ++i) {
      if (Covers(*Widget(), node.children[i], QPoint(x, y))) {
        return Node(node.children[i].id);
      }
    }
    return nullptr;
  }

  int childCount() const override { return static_cast<int>(TreeOf(*Widget()).children.size()); }
  QAccessibleInterface* child(int index) const override {
    return ChildOf(TreeOf(*Widget()), index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return IndexIn(TreeOf(*Widget()), child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return ChildAt(TreeOf(*Widget()), x, y);
  }
  QAccessibleInterface* focusChild() const override {
    const std::string focused = FirstWith(TreeOf(*Widget()), ui::kStateFocused);
    return focused.empty() ? QAccessibleWidget::focusChild() : Node(focused);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QString::fromStdString(TreeName(*Widget()));
    return QAccessibleWidget::text(t);
  }

  // Compares the tree with the one seen last and sends what changed.
  void Notify() {

    const AccessibleNode tree = TreeOf(*Widget());
    Seen now;
    now.selected_tab = FirstWith(tree, ui::kStateSelected);
    now.focused = FirstWith(tree, ui::kStateFocused);
    CollectIds(tree, now.ids);
    now.valid = true;
    if (seen_.valid) SendChanges(now);
    seen_ = std::move(now);
  }

 private:
  struct Seen {
    std::string selected_tab;
    std::string focused;
    std::vector<std::string> ids;
    bool valid = false;
  };

  RibbonWidget* Widget() const { return static_cast<RibbonWidget*>(widget()); }

  void SendStateChange(const std::string& id, QAccessible::State changed) {
    if (id.empty()) return;
    QAccessibleStateChangeEvent event(Node(id), changed);
    Deliver(event);
  }

  void Send(const std::string& id, QAccessible::Event type) {
    QAccessibleEvent event(id.empty() ? static_cast<QAccessibleInterface*>(this) : Node(id), type);
    Deliver(event);
  }

  void SendChanges(const Seen& now) {
    if (now.ids != seen_.ids) {
      for (const std::string& id : now.ids) {
        if (std::find(seen_.ids.begin(), seen_.ids.end(), id) == seen_.ids.end()) {
          Send(id, QAccessible::ObjectCreated);
        }
      }
      Send("", QAccessible::ObjectReorder);
    }
    if (now.selected_tab != seen_.selected_tab) {
      QAccessible::State selected;
      selected.selected = true;
      if (Locate(TreeOf(*Widget()), seen_.selected_tab).node) {
        SendStateChange(seen_.selected_tab, selected);
      }
      SendStateChange(now.selected_tab, selected);
      if (!now.selected_tab.empty()) Send(now.selected_tab, QAccessible::Selection);
    }
    if (now.focused != seen_.focused) {
      QAccessible::State focused;
      focused.focused = true;
      if (Locate(TreeOf(*Widget()), seen_.focused).node) SendStateChange(seen_.focused, focused);
      SendStateChange(now.focused, focused);
      if (!now.focused.empty()) Send(now.focused, QAccessible::Focus);
    }
  }

  const RibbonWidget* key_;
  mutable std::map<std::string, QAccessible::Id> nodes_;
  Seen seen_;
};

RibbonAccessible* RootOf(RibbonWidget* widget) {
  return widget ? dynamic_cast<RibbonAccessible*>(QAccessible::queryAccessibleInterface(widget))
                : nullptr;
}

QAccessibleInterface* NodeAccessible::parent() const {
  AccessibleNode tree;
  const Place place = Read(tree);
  RibbonAccessible* root = RootOf(widget_);
  if (!place.node || !root) return nullptr;
  return place.parent == &tree ? static_cast<QAccessibleInterface*>(root)
                               : root->Node(place.parent->id);
}

QAccessibleInterface* NodeAccessible::child(int index) const {
  AccessibleNode tree;
  const Place place = Read(tree);
  RibbonAccessible* root = RootOf(widget_);
  return place.node && root ? root->ChildOf(*place.node, index) : nullptr;
}

int NodeAccessible::indexOfChild(const QAccessibleInterface* child) const {
  AccessibleNode tree;
  const Place place = Read(tree);
  RibbonAccessible* root = RootOf(widget_);
  return place.node && root ? root->IndexIn(*place.node, child) : -1;
}

QAccessibleInterface* NodeAccessible::childAt(int x, int y) const {
  AccessibleNode tree;
  const Place place = Read(tree);
  RibbonAccessible* root = RootOf(widget_);
  return place.node && root ? root->ChildAt(*place.node, x, y) : nullptr;
}

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(RibbonWidget::staticMetaObject.className())) return nullptr;
  auto* widget = qobject_cast<RibbonWidget*>(object);
  return widget ? new RibbonAccessible(widget) : nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

AccessibilityObserver ObserveAccessibility(AccessibilityObserver observer) {
  return std::exchange(g_observer, observer);
}

void NotifyAccessibility(RibbonWidget& widget) {
  if (const auto it = Roots().find(&widget); it != Roots().end()) it->second->Notify();
}

}  // namespace zel::qt
