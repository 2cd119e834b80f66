// Whether an accessibility bus is there, asked without starting one: no autolaunch of a
// session bus, no activation of the accessibility bus's launcher.
#include <gio/gio.h>

#include <cstdlib>
#include <string_view>

#include "a11y/atk/atk_bridge.h"

namespace zel::a11y {
namespace {

// The longest wait for the reply to NameHasOwner.
constexpr int kProbeTimeoutMs = 500;

bool LauncherOnSessionBus(const char* address) {
  GError* error = nullptr;
  // The message bus flag makes GDBus send the Hello that a bus expects before other calls.
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (!bus) {
    g_error_free(error);
    return false;
  }
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "NameHasOwner", g_variant_new("(s)", "org.a11y.Bus"), G_VARIANT_TYPE("(b)"),
      G_DBUS_CALL_FLAGS_NO_AUTO_START, kProbeTimeoutMs, nullptr, &error);
  gboolean owned = FALSE;
  // A failed or timed-out call sets the error instead of a reply, and owned stays FALSE.
  if (reply) {
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
  } else {
    g_error_free(error);
  }
  // The connection is this function's own, not the shared one of g_bus_get, so closing it cuts off
  // no other user.
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  g_object_unref(bus);
  return owned;
}

}  // namespace
}  // namespace zel::a11y

bool zel_a11y_atk_bus_present() {
  if (!zel::a11y::MayHaveAccessibilityBus()) return false;
  const char* named = std::getenv("AT_SPI_BUS_ADDRESS");
  if (named && *named) return true;
  // Not null here: without AT_SPI_BUS_ADDRESS, the first check passes only when the session
  // address is set.
  return zel::a11y::LauncherOnSessionBus(std::getenv("DBUS_SESSION_BUS_ADDRESS"));
}
