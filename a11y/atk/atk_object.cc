/*
 * Answers ATK's questions about the application, its frame and the nodes of the control's tree. An
 * object copies nothing of its node: it keeps the bridge state and an id, and looks the id up in
 * the current tree on each query, so its answers follow when the bridge replaces the tree.
 * NewAtkObject fills an object in; DetachAtkObject later clears its state pointer, after which it
 * reports itself defunct. Actions and tab selection are queued through BridgeState::DeferAction
 * instead of running inside the request.
 */
#include "a11y/atk/atk_object.h"

#include <utility>

namespace {

using zel::a11y::BridgeState;
using zel::a11y::ObjectKind;
using zel::ui::AccessibleBounds;
using zel::ui::AccessibleNode;

// GObject casts between instance types by plain pointer, so `parent` has to stay the first member.
struct ZelAtkObject {
  AtkObject parent;
  BridgeState* state;  // null once cut off
  // A pointer, because GObject hands out zeroed raw memory and runs no C++ constructor or
  // destructor: zel_atk_object_init creates the string and Finalize deletes it. It stays empty for
  // the application and the frame.
  std::string* id;
  ObjectKind kind;
};

struct ZelAtkObjectClass {
  AtkObjectClass parent_class;
};

// Adds no data; with ZelAtkObject as its first member, Self() and the inherited methods work on it
// unchanged.
struct ZelAtkTabList {
  ZelAtkObject parent;
};

struct ZelAtkTabListClass {
  ZelAtkObjectClass parent_class;
};

// Declared ahead because the type macros below refer to these functions, while the macros
// themselves declare just the class and instance initialisers.
void zel_atk_object_component_init(AtkComponentIface* iface);
void zel_atk_object_action_init(AtkActionIface* iface);
void zel_atk_tab_list_selection_init(AtkSelectionIface* iface);

G_DEFINE_TYPE_WITH_CODE(ZelAtkObject, zel_atk_object, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, zel_atk_object_component_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, zel_atk_object_action_init))

G_DEFINE_TYPE_WITH_CODE(ZelAtkTabList, zel_atk_tab_list, zel_atk_object_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, zel_atk_tab_list_selection_init))

ZelAtkObject* Self(gpointer object) { return reinterpret_cast<ZelAtkObject*>(object); }

// Null for the application, the frame, a detached object and an id that is not in the tree, so
// callers test the result. The pointer reaches into the state's tree and must not be kept past the
// next SetTree.
const AccessibleNode* NodeOf(gpointer object) {
  ZelAtkObject* self = Self(object);
  if (!self->state || self->kind != ObjectKind::kNode) return nullptr;
  return self->state->Node(*self->id);
}

AtkObject* Ref(AtkObject* object) { return object ? ATK_OBJECT(g_object_ref(object)) : nullptr; }

// --- AtkObject

const gchar* GetName(AtkObject* object) {
  // The strings returned belong to the state or to its tree; the caller must not free them, and a
  // node's text lasts only as long as the tree it came from.
  ZelAtkObject* self = Self(object);
  if (!self->state) return "";
  if (self->kind == ObjectKind::kApplication) return self->state->application.c_str();
  if (self->kind == ObjectKind::kFrame) return self->state->frame_title.c_str();
  const AccessibleNode* node = NodeOf(object);
  return node ? node->name.c_str() : "";
}

const gchar* GetDescription(AtkObject* object) {
  const AccessibleNode* node = NodeOf(object);
  return node ? node->description.c_str() : "";
}

gint GetNChildren(AtkObject* object) {
  ZelAtkObject* self = Self(object);
  if (!self->state) return 0;
  if (self->kind == ObjectKind::kApplication) return 1;
  // An empty root id counts as having no tree, which leaves the frame childless.
  if (self->kind == ObjectKind::kFrame) return self->state->tree.id.empty() ? 0 : 1;
  const AccessibleNode* node = NodeOf(object);
  return node ? static_cast<gint>(node->children.size()) : 0;
}

AtkObject* RefChild(AtkObject* object, gint i) {
  ZelAtkObject* self = Self(object);
  // The count is 0 when the node is gone, so passing this check also guarantees that NodeOf below
  // is not null.
  if (!self->state || i < 0 || i >= GetNChildren(object)) return nullptr;
  // ATK's ref_child gives the caller a reference of its own, hence Ref on each path; get_parent
  // only lends the object, so GetParent returns it as it is.
  if (self->kind == ObjectKind::kApplication) return Ref(self->state->frame);
  if (self->kind == ObjectKind::kFrame) return Ref(self->state->ObjectOf(self->state->tree.id));
  return Ref(self->state->ObjectOf(NodeOf(object)->children[i].id));
}

AtkObject* GetParent(AtkObject* object) {
  ZelAtkObject* self = Self(object);
  if (!self->state || self->kind == ObjectKind::kApplication) return nullptr;
  if (self->kind == ObjectKind::kFrame) return self->state->app;
  return self->state->ParentOf(*self->id);
}

gint GetIndexInParent(AtkObject* object) {
  ZelAtkObject* self = Self(object);
  if (!self->state || self->kind == ObjectKind::kApplication) return -1;
  if (self->kind == ObjectKind::kFrame) return 0;
  return self->state->IndexOf(*self->id);
}

AtkRole GetRole(AtkObject* object) {
  // The kind outlives detaching, so the application and the frame keep their roles, while a
  // cut-off node becomes unknown.
  ZelAtkObject* self = Self(object);
  if (self->kind == ObjectKind::kApplication) return ATK_ROLE_APPLICATION;
  if (self->kind == ObjectKind::kFrame) return ATK_ROLE_FRAME;
  const AccessibleNode* node = NodeOf(object);
  return node ? zel::a11y::AtkRoleOf(node->role) : ATK_ROLE_UNKNOWN;
}

void AddNodeStates(AtkStateSet* set, uint32_t states) {
  // Enabled stands twice because ATK splits it into ENABLED and SENSITIVE; AccessibleChanged
  // notifies the same pair. A state added here needs a case in AtkStateOf too, or its changes
  // would be announced as ATK_STATE_INVALID.
  static constexpr std::pair<uint32_t, AtkStateType> kStates[] = {
      {zel::ui::kStateEnabled, ATK_STATE_ENABLED},
      {zel::ui::kStateEnabled, ATK_STATE_SENSITIVE},
      {zel::ui::kStateShowing, ATK_STATE_SHOWING},
      {zel::ui::kStateVisible, ATK_STATE_VISIBLE},
      {zel::ui::kStateFocusable, ATK_STATE_FOCUSABLE},
      {zel::ui::kStateFocused, ATK_STATE_FOCUSED},
      {zel::ui::kStateSelectable, ATK_STATE_SELECTABLE},
      {zel::ui::kStateSelected, ATK_STATE_SELECTED},
      {zel::ui::kStatePressed, ATK_STATE_PRESSED},
      {zel::ui::kStateChecked, ATK_STATE_CHECKED},
      {zel::ui::kStateHasPopup, ATK_STATE_HAS_POPUP},
  };
  for (const auto& [bit, state] : kStates) {
    if (states & bit) atk_state_set_add_state(set, state);
  }
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  ZelAtkObject* self = Self(object);
  const AccessibleNode* node = NodeOf(object);
  // A null node alone does not mean defunct, since the application and the frame have none either;
  // the kind tells the cases apart.
  if (!self->state || (self->kind == ObjectKind::kNode && !node)) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
  } else if (node) {
    AddNodeStates(set, node->states);
  } else {
    AddNodeStates(set, zel::ui::kStateEnabled | zel::ui::kStateShowing | zel::ui::kStateVisible);
    if (self->kind == ObjectKind::kFrame) atk_state_set_add_state(set, ATK_STATE_ACTIVE);
  }
  return set;
}

void Finalize(GObject* object) {
  delete Self(object)->id;
  // Chaining up is required: the base classes release their own data there.
  G_OBJECT_CLASS(zel_atk_object_parent_class)->finalize(object);
}

void zel_atk_object_class_init(ZelAtkObjectClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = Finalize;
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = GetName;
  atk->get_description = GetDescription;
  atk->get_n_children = GetNChildren;
  atk->ref_child = RefChild;
  atk->get_parent = GetParent;
  atk->get_index_in_parent = GetIndexInParent;
  atk->get_role = GetRole;
  atk->ref_state_set = RefStateSet;
}

void zel_atk_object_init(ZelAtkObject* self) {
  // Until NewAtkObject sets the state, the object answers as a detached one.
  self->state = nullptr;
  self->id = new std::string;
  self->kind = ObjectKind::kNode;
}

// --- AtkComponent

// On the screen; empty for the application, which has no place.
AccessibleBounds ScreenBoundsOf(gpointer object) {
  ZelAtkObject* self = Self(object);
  if (!self->state) return {};
  if (self->kind == ObjectKind::kFrame) return self->state->WindowBounds();
  const AccessibleNode* node = NodeOf(object);
  return node ? self->state->ScreenBounds(*node) : AccessibleBounds{};
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coords) {
  // Everything is computed on the screen first, then moved to the origin asked for. With the
  // window at (100, 50), a panel at (10, 20) and its button at (30, 25), the button is at (130,
  // 75) on the screen, (30, 25) in the window and, as the panel starts at (110, 70), at (20, 5) in
  // its parent.
  ZelAtkObject* self = Self(component);
  AccessibleBounds b = ScreenBoundsOf(component);
  if (self->state && self->kind != ObjectKind::kApplication && coords != ATK_XY_SCREEN) {
    AccessibleBounds origin = self->state->WindowBounds();
    // The root node's parent is the frame, whose bounds are the window's, so for it both relative
    // systems agree.
    if (coords == ATK_XY_PARENT && self->kind == ObjectKind::kNode) {
      origin = ScreenBoundsOf(GetParent(ATK_OBJECT(component)));
    }
    b.x -= origin.x;
    b.y -= origin.y;
  }
  if (x) *x = b.x;
  if (y) *y = b.y;
  if (width) *width = b.width;
  if (height) *height = b.height;
}

void zel_atk_object_component_init(AtkComponentIface* iface) { iface->get_extents = GetExtents; }

// --- AtkAction

const std::string* ActionAt(gpointer object, gint i) {
  const AccessibleNode* node = NodeOf(object);
  if (!node || i < 0 || i >= static_cast<gint>(node->actions.size())) return nullptr;
  return &node->actions[i];
}

gboolean DoAction(AtkAction* action, gint i) {
  const std::string* name = ActionAt(action, i);
  if (!name) return FALSE;
  // TRUE means queued, not done. A name was found, so the state is not null here; DeferAction
  // copies both strings, so a tree replaced before the action runs does not matter.
  return Self(action)->state->DeferAction(*Self(action)->id, *name);
}

gint GetNActions(AtkAction* action) {
  const AccessibleNode* node = NodeOf(action);
  return node ? static_cast<gint>(node->actions.size()) : 0;
}

const gchar* GetActionName(AtkAction* action, gint i) {
  const std::string* name = ActionAt(action, i);
  return name ? name->c_str() : nullptr;
}

void zel_atk_object_action_init(AtkActionIface* iface) {
  iface->do_action = DoAction;
  iface->get_n_actions = GetNActions;
  iface->get_name = GetActionName;
  iface->get_localized_name = GetActionName;
}

// --- AtkSelection, on a page tab list: the selected tab

// The index of the `n`th selected child, or -1.
gint SelectedChild(gpointer object, gint n) {
  const AccessibleNode* node = NodeOf(object);
  if (!node) return -1;
  for (size_t i = 0; i < node->children.size(); ++i) {
    // `n` drops only on selected children, as && skips the decrement for others. With children 1
    // and 3 selected and n = 1, child 1 lowers n to 0 and child 3 is returned.
    if ((node->children[i].states & zel::ui::kStateSelected) && n-- == 0) {
      return static_cast<gint>(i);
    }
  }
  return -1;
}

gint GetSelectionCount(AtkSelection* selection) {
  // Asks for one selected child after another until none is left: with two selected, n = 2 gives
  // -1 and the count is 2.
  gint count = 0;
  while (SelectedChild(selection, count) >= 0) ++count;
  return count;
}

AtkObject* RefSelection(AtkSelection* selection, gint n) {
  const gint i = SelectedChild(selection, n);
  // RefChild has already taken the caller's reference; another one here would leak the object.
  return i < 0 ? nullptr : RefChild(ATK_OBJECT(selection), i);
}

gboolean IsChildSelected(AtkSelection* selection, gint i) {
  const AccessibleNode* node = NodeOf(selection);
  return node && i >= 0 && i < static_cast<gint>(node->children.size()) &&
         (node->children[i].states & zel::ui::kStateSelected);
}

// Selecting a tab is clicking it, as a user would.
gboolean AddSelection(AtkSelection* selection, gint i) {
  const AccessibleNode* node = NodeOf(selection);
  if (!node || i < 0 || i >= static_cast<gint>(node->children.size())) return FALSE;
  // DeferAction refuses, and so does this, when the child does not list "click" among its actions.
  return Self(selection)->state->DeferAction(node->children[i].id, "click");
}

void zel_atk_tab_list_selection_init(AtkSelectionIface* iface) {
  iface->add_selection = AddSelection;
  iface->get_selection_count = GetSelectionCount;
  iface->ref_selection = RefSelection;
  iface->is_child_selected = IsChildSelected;
}

void zel_atk_tab_list_class_init(ZelAtkTabListClass*) {}
void zel_atk_tab_list_init(ZelAtkTabList*) {}

}  // namespace

namespace zel::a11y {

AtkObject* NewAtkObject(BridgeState* state, ObjectKind kind, const ui::AccessibleNode* node) {
  // The selection interface comes with the GType, which cannot change after creation, so the role
  // is looked at here.
  const bool list = node && node->role == ui::AccessibleRole::kPageTabList;
  GType type = list ? zel_atk_tab_list_get_type() : zel_atk_object_get_type();
  ZelAtkObject* self = Self(g_object_new(type, nullptr));
  self->state = state;
  self->kind = kind;
  if (node) *self->id = node->id;
  return ATK_OBJECT(self);
}

// Others may hold references after the bridge drops its own; with a null state, their calls cannot
// reach a BridgeState that has been destroyed. The caller still has to release its reference.
void DetachAtkObject(AtkObject* object) { Self(object)->state = nullptr; }

AtkRole AtkRoleOf(ui::AccessibleRole role) {
  switch (role) {
    case ui::AccessibleRole::kToolBar:
      return ATK_ROLE_TOOL_BAR;
    case ui::AccessibleRole::kPageTabList:
      return ATK_ROLE_PAGE_TAB_LIST;
    case ui::AccessibleRole::kPageTab:
      return ATK_ROLE_PAGE_TAB;
    case ui::AccessibleRole::kPanel:
      return ATK_ROLE_PANEL;
    case ui::AccessibleRole::kGrouping:
      return ATK_ROLE_GROUPING;
    case ui::AccessibleRole::kPushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case ui::AccessibleRole::kMenu:
      return ATK_ROLE_MENU;
    case ui::AccessibleRole::kMenuItem:
      return ATK_ROLE_MENU_ITEM;
  }
  return ATK_ROLE_UNKNOWN;
}

}  // namespace zel::a11y
