// A control's accessibility tree on the desktop's accessibility bus (AT-SPI), through ATK and
// the ATK-AT-SPI bridge: an application root holding a frame named after the window, holding
// the control's tree. Hosts that have their own accessibility layer use the tree
// (ui/model/accessible.h) alone and need none of this.
//
// A shared library of its own, which uses nothing of ours but the tree's header-only types.
// One bridge per process (ATK has one root). Everything runs on the thread of the host's loop,
// which calls Iterate() on every pass.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "ui/accessibility/accessible.h"
#include "ui/accessibility/accessible_changes.h"

#define ZEL_A11Y_ATK_API __attribute__((visibility("default")))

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

// Whether a bus could be there at all, from the environment alone: the bridge is not turned
// off (NO_AT_BRIDGE) and AT_SPI_BUS_ADDRESS or DBUS_SESSION_BUS_ADDRESS is set (never to an
// autolaunching address, which would start a bus to answer). Costs nothing; when false,
// nothing of the bridge need even be loaded.
inline bool MayHaveAccessibilityBus() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
  };
  const char* off = set("NO_AT_BRIDGE");
  if (off && std::string_view(off) != "0") return false;
  if (set("AT_SPI_BUS_ADDRESS")) return true;
  const char* session = set("DBUS_SESSION_BUS_ADDRESS");
  return session && std::string_view(session).find("autolaunch:") == std::string_view::npos;
}

// What a host holds of the bridge.
class AccessibilityBridge : public ui::AccessibleListener {
 public:
  // Loads the ATK-AT-SPI bridge and registers the application on the accessibility bus.
  // False, with nothing registered, when the bridge cannot be loaded or refuses.
  virtual bool Connect() = 0;
  // Dispatches whatever the bus brought (requests, deferred actions). Returns the longest the
  // loop may sleep before calling again, in milliseconds; negative when not connected.
  virtual int64_t Iterate() = 0;
};

}  // namespace zel::a11y

// The library's entry points, with C names so that a program can load it at run time
// (dlopen, dlsym) and pay for ATK only when a bus is there.
extern "C" {

// MayHaveAccessibilityBus(), and the accessibility bus is there: named by AT_SPI_BUS_ADDRESS,
// or its launcher is on the session bus. One round trip to the session bus; never activates
// or autolaunches anything.
ZEL_A11Y_ATK_API bool zel_a11y_atk_bus_present();
typedef bool (*ZelA11yAtkBusPresent)();

// A bridge for the application `application` (the program's name) with one frame, `frame`
// (the window's title), showing the tree of `source` (copied). Null when another bridge exists:
// ATK has one root per process. Delete it to unregister.
ZEL_A11Y_ATK_API zel::a11y::AccessibilityBridge* zel_a11y_atk_create(
    const char* application, const char* frame, const zel::a11y::AccessibleSource* source);
typedef zel::a11y::AccessibilityBridge* (*ZelA11yAtkCreate)(const char*, const char*,
                                                            const zel::a11y::AccessibleSource*);
}
