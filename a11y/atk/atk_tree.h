// The bridge's side of the tree: the control's current tree indexed by id, the ATK object
// standing for each node (made when first asked for, kept while the node exists), and the
// application and frame above them.
#pragma once

#include <atk/atk.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "a11y/atk/atk_bridge.h"

namespace zel::a11y {

struct BridgeState {
  std::string application;
  std::string frame_title;
  AccessibleSource source;
  ui::AccessibleNode tree;
  AtkObject* app = nullptr;
  AtkObject* frame = nullptr;

  struct Place {
    const ui::AccessibleNode* node = nullptr;
    std::string parent;  // "" for the tree's root, whose parent is the frame
    int index = 0;
  };
  std::unordered_map<std::string, Place> places;
  std::unordered_map<std::string, AtkObject*> objects;  // one reference each
  std::vector<unsigned> pending_actions;                // idle sources not yet run

  // Takes `next` as the current tree.
  void SetTree(ui::AccessibleNode next);
  const ui::AccessibleNode* Node(const std::string& id) const;
  // The object of a node in the current tree, made when first asked for; null for no node.
  AtkObject* ObjectOf(const std::string& id);
  // The object of a node's parent: another node's, or the frame for the root.
  AtkObject* ParentOf(const std::string& id);
  int IndexOf(const std::string& id) const;
  // Forgets the objects of nodes gone from the current tree; they turn defunct.
  void DropObjectsGone();
  // Runs a node's action after the request that asked for it has been answered, as the
  // pointer's routines may run the host's handlers for a long time.
  bool DeferAction(const std::string& id, const std::string& action);
  // The node's bounds on the screen.
  ui::AccessibleBounds ScreenBounds(const ui::AccessibleNode& node) const;
  ui::AccessibleBounds WindowBounds() const;
};

class AtkBridge : public AccessibilityBridge {
 public:
  AtkBridge(std::string application, std::string frame, AccessibleSource source);
  ~AtkBridge() override;
  AtkBridge(const AtkBridge&) = delete;
  AtkBridge& operator=(const AtkBridge&) = delete;

  bool Connect() override;
  int64_t Iterate() override;
  // The control's new tree and what changed: the bus hears the matching events.
  void AccessibleChanged(const ui::AccessibleNode& tree,
                         const std::vector<ui::AccessibleChange>& changes) override;

  // The one bridge, or null.
  static AtkBridge* Current();

 private:
  std::unique_ptr<BridgeState> state_;
  bool connected_ = false;
  int64_t last_activity_us_ = 0;  // the last request dispatched or change told
};

}  // namespace zel::a11y
