// The bridge's lifetime: the application root ATK asks for, loading and starting the
// ATK-AT-SPI bridge, dispatching the bus's requests from the host's loop, and telling the bus
// what changed.
#include "a11y/atk/atk_bridge.h"

#include <atk-bridge.h>
#include <dlfcn.h>

#include <algorithm>

#include "a11y/atk/atk_object.h"
#include "a11y/atk/atk_tree.h"

namespace zel::a11y {
namespace {

// The bus cannot wake the window's loop, so the loop comes back to it: often while a screen
// reader is at work (its requests answered within kBusyPollMs), seldom once all has been quiet
// for kBusyForUs, so that an idle window hardly wakes.
constexpr int64_t kBusyPollMs = 10;
constexpr int64_t kIdlePollMs = 200;
constexpr gint64 kBusyForUs = 2 * G_USEC_PER_SEC;
// Dispatches per pass, so that a flood of requests cannot stall the window.
constexpr int kMaxDispatchesPerPass = 64;

BridgeState* g_bridge = nullptr;  // ATK has one root: the one bridge's application
AtkBridge* g_current = nullptr;

AtkObject* GetRoot() { return g_bridge ? g_bridge->app : nullptr; }
const gchar* ToolkitName() { return "ZelRibbon"; }
const gchar* ToolkitVersion() { return ZEL_TOOLKIT_VERSION; }

// As toolkits without GTK do: ATK's utility class answers with our root.
void InstallRoot() {
  static AtkUtilClass* util = nullptr;
  if (util) return;
  util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = GetRoot;
  util->get_toolkit_name = ToolkitName;
  util->get_toolkit_version = ToolkitVersion;
}

// Loaded only when a bus listens: linking it would cost every start the libraries it pulls
// in, a few milliseconds.
struct BridgeLibrary {
  decltype(&atk_bridge_adaptor_init) init = nullptr;
  decltype(&atk_bridge_adaptor_cleanup) cleanup = nullptr;
};

const BridgeLibrary* LoadBridge() {
  static BridgeLibrary library;
  if (library.init) return &library;
  void* handle = dlopen(ZEL_ATK_BRIDGE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  library.init = reinterpret_cast<decltype(library.init)>(dlsym(handle, "atk_bridge_adaptor_init"));
  library.cleanup =
      reinterpret_cast<decltype(library.cleanup)>(dlsym(handle, "atk_bridge_adaptor_cleanup"));
  if (!library.init || !library.cleanup) {
    library = {};
    return nullptr;
  }
  return &library;
}

AtkStateType AtkStateOf(uint32_t state) {
  switch (state) {
    case ui::kStateEnabled:
      return ATK_STATE_ENABLED;
    case ui::kStateShowing:
      return ATK_STATE_SHOWING;
    case ui::kStateVisible:
      return ATK_STATE_VISIBLE;
    case ui::kStateFocusable:
      return ATK_STATE_FOCUSABLE;
    case ui::kStateFocused:
      return ATK_STATE_FOCUSED;
    case ui::kStateSelectable:
      return ATK_STATE_SELECTABLE;
    case ui::kStateSelected:
      return ATK_STATE_SELECTED;
    case ui::kStatePressed:
      return ATK_STATE_PRESSED;
    case ui::kStateChecked:
      return ATK_STATE_CHECKED;
    case ui::kStateHasPopup:
      return ATK_STATE_HAS_POPUP;
  }
  return ATK_STATE_INVALID;
}

struct DeferredAction {
  BridgeState* state;
  std::string id;
  std::string action;
  guint source = 0;
};

gboolean RunDeferredAction(gpointer data) {
  auto* deferred = static_cast<DeferredAction*>(data);
  std::vector<guint>& pending = deferred->state->pending_actions;
  pending.erase(std::remove(pending.begin(), pending.end(), deferred->source), pending.end());
  try {
    deferred->state->source.act(deferred->id, deferred->action);
  } catch (...) {
    // The host routes its handlers' errors where it wants them; none may end it from here.
  }
  return G_SOURCE_REMOVE;
}

void FreeDeferredAction(gpointer data) { delete static_cast<DeferredAction*>(data); }

// ATK hands its strings to D-Bus, whose library ends the process on invalid UTF-8; whatever
// a source gives, the bridge keeps only valid text (a bad byte as U+FFFD).
std::string ValidUtf8(std::string text) {
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string out(valid);
  g_free(valid);
  return out;
}

void MakeTextValid(ui::AccessibleNode& node) {
  node.name = ValidUtf8(std::move(node.name));
  node.description = ValidUtf8(std::move(node.description));
  for (std::string& action : node.actions) action = ValidUtf8(std::move(action));
  for (ui::AccessibleNode& child : node.children) MakeTextValid(child);
}

void IndexTree(const ui::AccessibleNode& node, const std::string& parent, int index,
               std::unordered_map<std::string, BridgeState::Place>& places) {
  places[node.id] = {&node, parent, index};
  for (size_t i = 0; i < node.children.size(); ++i) {
    IndexTree(node.children[i], node.id, static_cast<int>(i), places);
  }
}

}  // namespace

// --- the tree

void BridgeState::SetTree(ui::AccessibleNode next) {
  tree = std::move(next);
  MakeTextValid(tree);
  places.clear();
  IndexTree(tree, "", 0, places);
}

const ui::AccessibleNode* BridgeState::Node(const std::string& id) const {
  const auto it = places.find(id);
  return it == places.end() ? nullptr : it->second.node;
}

AtkObject* BridgeState::ObjectOf(const std::string& id) {
  if (const auto it = objects.find(id); it != objects.end()) return it->second;
  const ui::AccessibleNode* node = Node(id);
  if (!node) return nullptr;
  AtkObject* object = NewAtkObject(this, ObjectKind::kNode, node);
  objects.emplace(id, object);
  return object;
}

AtkObject* BridgeState::ParentOf(const std::string& id) {
  const auto it = places.find(id);
  if (it == places.end()) return nullptr;
  return it->second.parent.empty() ? frame : ObjectOf(it->second.parent);
}

int BridgeState::IndexOf(const std::string& id) const {
  const auto it = places.find(id);
  return it == places.end() ? -1 : it->second.index;
}

void BridgeState::DropObjectsGone() {
  for (auto it = objects.begin(); it != objects.end();) {
    if (places.count(it->first)) {
      ++it;
      continue;
    }
    DetachAtkObject(it->second);
    g_object_unref(it->second);
    it = objects.erase(it);
  }
}

bool BridgeState::DeferAction(const std::string& id, const std::string& action) {
  const ui::AccessibleNode* node = Node(id);
  if (!node ||
      std::find(node->actions.begin(), node->actions.end(), action) == node->actions.end()) {
    return false;
  }
  auto* deferred = new DeferredAction{this, id, action};
  deferred->source =
      g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, RunDeferredAction, deferred, FreeDeferredAction);
  pending_actions.push_back(deferred->source);
  return true;
}

ui::AccessibleBounds BridgeState::WindowBounds() const {
  return source.window ? source.window() : ui::AccessibleBounds{};
}

ui::AccessibleBounds BridgeState::ScreenBounds(const ui::AccessibleNode& node) const {
  const ui::AccessibleBounds window = WindowBounds();
  return {window.x + node.bounds.x, window.y + node.bounds.y, node.bounds.width,
          node.bounds.height};
}

// --- the bridge

AtkBridge::AtkBridge(std::string application, std::string frame, AccessibleSource source)
    : state_(std::make_unique<BridgeState>()) {
  if (g_bridge) throw std::logic_error("an accessibility bridge exists already");
  state_->application = ValidUtf8(std::move(application));
  state_->frame_title = ValidUtf8(std::move(frame));
  state_->source = std::move(source);
  state_->app = NewAtkObject(state_.get(), ObjectKind::kApplication, nullptr);
  state_->frame = NewAtkObject(state_.get(), ObjectKind::kFrame, nullptr);
  if (state_->source.tree) state_->SetTree(state_->source.tree());
  g_bridge = state_.get();
  g_current = this;
}

AtkBridge* AtkBridge::Current() { return g_current; }

AtkBridge::~AtkBridge() {
  for (guint source : state_->pending_actions) g_source_remove(source);
  if (connected_) LoadBridge()->cleanup();
  for (auto& [id, object] : state_->objects) {
    DetachAtkObject(object);
    g_object_unref(object);
  }
  for (AtkObject* object : {state_->frame, state_->app}) {
    DetachAtkObject(object);
    g_object_unref(object);
  }
  g_bridge = nullptr;
  g_current = nullptr;
}

bool AtkBridge::Connect() {
  if (connected_) return true;
  InstallRoot();
  const BridgeLibrary* library = LoadBridge();
  if (!library || library->init(nullptr, nullptr) != 0) return false;
  connected_ = true;
  last_activity_us_ = g_get_monotonic_time();
  return true;
}

int64_t AtkBridge::Iterate() {
  if (!connected_) return -1;
  for (int i = 0; i < kMaxDispatchesPerPass && g_main_context_iteration(nullptr, FALSE); ++i) {
    last_activity_us_ = g_get_monotonic_time();
  }
  return g_get_monotonic_time() - last_activity_us_ < kBusyForUs ? kBusyPollMs : kIdlePollMs;
}

void AtkBridge::AccessibleChanged(const ui::AccessibleNode& tree,
                                  const std::vector<ui::AccessibleChange>& changes) {
  // A screen reader that hears of a change asks about it next.
  last_activity_us_ = g_get_monotonic_time();
  BridgeState& d = *state_;
  const auto seen = [&d](const std::string& id) -> AtkObject* {
    const auto it = d.objects.find(id);
    return it == d.objects.end() ? nullptr : it->second;
  };
  // Removals are told while the old tree, and so the child, still stands.
  for (const ui::AccessibleChange& c : changes) {
    if (c.kind != ui::AccessibleChangeKind::kChildRemoved) continue;
    AtkObject* parent = seen(c.id);
    AtkObject* child = parent ? d.ObjectOf(c.child_id) : nullptr;
    if (child) g_signal_emit_by_name(parent, "children-changed::remove", c.index, child);
  }
  d.SetTree(tree);
  d.DropObjectsGone();
  for (const ui::AccessibleChange& c : changes) {
    AtkObject* object = seen(c.id);
    switch (c.kind) {
      case ui::AccessibleChangeKind::kChildRemoved:
        break;
      case ui::AccessibleChangeKind::kChildAdded:
        if (object) {
          g_signal_emit_by_name(object, "children-changed::add", c.index, d.ObjectOf(c.child_id));
        }
        break;
      case ui::AccessibleChangeKind::kState:
        // The focus is told whether or not the screen reader has met the node before.
        if (c.state == ui::kStateFocused && c.on) object = d.ObjectOf(c.id);
        if (!object) break;
        atk_object_notify_state_change(object, AtkStateOf(c.state), c.on);
        if (c.state == ui::kStateEnabled) {
          atk_object_notify_state_change(object, ATK_STATE_SENSITIVE, c.on);
        }
        break;
      case ui::AccessibleChangeKind::kName:
        if (!object) break;
        g_object_notify(G_OBJECT(object), "accessible-name");
        g_object_notify(G_OBJECT(object), "accessible-description");
        break;
      case ui::AccessibleChangeKind::kSelection:
        if (object) g_signal_emit_by_name(object, "selection-changed");
        break;
      case ui::AccessibleChangeKind::kFocus:
        break;  // told as the focused state, which the bridge also sends as the focus event
    }
  }
}

}  // namespace zel::a11y

zel::a11y::AccessibilityBridge* zel_a11y_atk_create(const char* application, const char* frame,
                                                    const zel::a11y::AccessibleSource* source) {
  if (zel::a11y::AtkBridge::Current() || !source) return nullptr;
  return new zel::a11y::AtkBridge(application ? application : "", frame ? frame : "", *source);
}
