// A control's accessibility tree on the desktop's accessibility bus (AT-SPI), through ATK and
// the ATK-AT-SPI bridge: an application root holding a frame named after the window, holding
// the control's tree. Hosts that have their own accessibility layer use the tree
// (ui/model/accessible.h) alone and need none of this.
//
// One bridge per process (ATK has one root). Everything runs on the thread of the host's loop,
// which calls Iterate() on every pass.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/model/accessible.h"
#include "ui/model/accessible_changes.h"

namespace zel::a11y {

// What the bridge needs of the control it exposes.
struct AccessibleSource {
  std::function<ui::AccessibleNode()> tree;  // the tree as it stands now
  // Runs `action` on the node `id`; false when it cannot.
  std::function<bool(std::string_view id, std::string_view action)> act;
  // Where the window's client area is on the screen (its size included); the tree's bounds
  // are relative to it.
  std::function<ui::AccessibleBounds()> window;
};

// Whether an accessibility bus can be reached without starting anything: the bridge is not
// turned off (NO_AT_BRIDGE), and either AT_SPI_BUS_ADDRESS names the bus or the session bus
// (DBUS_SESSION_BUS_ADDRESS, never an autolaunched one) has the accessibility bus's launcher
// on it. Costs nothing when no session bus is set, one round trip to it otherwise.
bool AccessibilityBusPresent();

class AtkBridge : public ui::AccessibleListener {
 public:
  // The application `application` (the program's name) with one frame, `frame` (the window's
  // title). Raises std::logic_error when another bridge exists.
  AtkBridge(std::string application, std::string frame, AccessibleSource source);
  ~AtkBridge() override;
  AtkBridge(const AtkBridge&) = delete;
  AtkBridge& operator=(const AtkBridge&) = delete;

  // Loads the ATK-AT-SPI bridge and registers the application on the accessibility bus.
  // False, with nothing registered, when the bridge cannot be loaded or refuses.
  bool Connect();
  bool Connected() const { return connected_; }

  // Dispatches whatever the bus brought (requests, deferred actions). Returns the longest the
  // loop may sleep before calling again, in milliseconds; negative when not connected.
  int64_t Iterate();

  // The control's new tree and what changed: the bus hears the matching events.
  void AccessibleChanged(const ui::AccessibleNode& tree,
                         const std::vector<ui::AccessibleChange>& changes) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  bool connected_ = false;
};

}  // namespace zel::a11y
