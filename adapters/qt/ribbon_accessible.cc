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

#include "adapters/qt/accessible_nodes.h"
#include "zelribbon/accessible.h"
#include "zelribbon/qt/ribbon_widget.h"

namespace zel::qt {
namespace {

using ui::AccessibleNode;

constexpr const char* kClick = "click";
constexpr const char* kOpenMenu = "open menu";

class RibbonAccessible;
RibbonAccessible* RootOf(RibbonWidget* widget);

// The tool bar interface of each widget some client has asked for. Until one has, nobody
// listens, and the widget spends nothing on telling of changes.
std::map<const RibbonWidget*, RibbonAccessible*>& Roots() {
  static std::map<const RibbonWidget*, RibbonAccessible*> roots;
  return roots;
}

AccessibilityObserver g_observer = nullptr;

void DeliverToQt(QAccessibleEvent& event) {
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
// The widget itself: the tool bar at the top of the tree, and the ribbon's listener from the
// moment a client asks for it, so that the client is told what changes.
class RibbonAccessible : public QAccessibleWidget, public ui::AccessibleListener {
 public:
  explicit RibbonAccessible(RibbonWidget* widget)
      : QAccessibleWidget(widget, QAccessible::ToolBar), key_(widget) {
    Roots()[key_] = this;
    widget->Ribbon().SetAccessibleListener(this, TreeName(*widget));
  }

  ~RibbonAccessible() override {
    // Qt drops the interface as the widget's QObject goes, after the ribbon; one dropped
    // before takes itself back from the ribbon.
    if (Roots().erase(key_) != 0) Widget()->Ribbon().SetAccessibleListener(nullptr, "");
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

  // The ribbon tells what a routine changed; Qt's clients hear it as Qt's events.
  void AccessibleChanged(const AccessibleNode& tree,
                         const std::vector<ui::AccessibleChange>& changes) override {
    for (const ui::AccessibleChange& change : changes) Send(tree, change);
  }

 private:
  RibbonWidget* Widget() const { return static_cast<RibbonWidget*>(widget()); }

  QAccessibleInterface* Of(const AccessibleNode& tree, const std::string& id) {
    return id == tree.id ? static_cast<QAccessibleInterface*>(this) : Node(id);
  }

  void Send(const AccessibleNode& tree, const ui::AccessibleChange& change) {
    using Kind = ui::AccessibleChangeKind;
    switch (change.kind) {
      case Kind::kChildAdded:
        Deliver(QAccessible::ObjectCreated, Of(tree, change.child_id));
        break;
      case Kind::kChildRemoved:
        // The child's interface stands for nothing now; its parent's children changed.
        Deliver(QAccessible::ObjectReorder, Of(tree, change.id));
        break;
      case Kind::kState: {
        QAccessibleStateChangeEvent event(Of(tree, change.id), ChangedState(change.state));
        Deliver(event);
        break;
      }
      case Kind::kName:
        Deliver(QAccessible::NameChanged, Of(tree, change.id));
        Deliver(QAccessible::DescriptionChanged, Of(tree, change.id));
        break;
      case Kind::kSelection: {
        const Place list = Locate(tree, change.id);
        const std::string selected =
            list.node ? FirstWith(*list.node, ui::kStateSelected) : std::string();
        if (!selected.empty()) Deliver(QAccessible::Selection, Of(tree, selected));
        break;
      }
      case Kind::kFocus:
        Deliver(QAccessible::Focus, Of(tree, change.id));
        break;
    }
  }

  static void Deliver(QAccessible::Event type, QAccessibleInterface* iface) {
    QAccessibleEvent event(iface, type);
    DeliverToQt(event);
  }
  static void Deliver(QAccessibleEvent& event) { DeliverToQt(event); }

  const RibbonWidget* key_;
  mutable std::map<std::string, QAccessible::Id> nodes_;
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

void ForgetAccessibility(RibbonWidget& widget) {
  if (Roots().erase(&widget) != 0) widget.Ribbon().SetAccessibleListener(nullptr, "");
}

}  // namespace zel::qt
