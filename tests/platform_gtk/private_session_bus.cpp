/*
 * Runs a dbus-daemon as a child process and puts the address it prints into the environment, where
 * clients look for the session bus. Own opens a connection of its own, which holds the name until
 * the destructor closes it.
 */
#include "tests/platform_gtk/private_session_bus.h"

#include <stdlib.h>

#include <csignal>

namespace platform_test {

PrivateSessionBus::PrivateSessionBus()
    : daemon_({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1"}) {
  // If the daemon does not start or prints no address, the environment stays untouched and ok() is
  // false.
  if (daemon_.started() && daemon_.ReadLine(&address_) && !address_.empty()) {
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
  }
}

PrivateSessionBus::~PrivateSessionBus() {
  if (connection_) {
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
  }
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  daemon_.Kill(SIGTERM);
}

bool PrivateSessionBus::Own(const char* name) {
  connection_ = g_dbus_connection_new_for_address_sync(
      address_.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  if (!connection_) return false;
  // Flag 4 tells the bus not to queue for a name already taken, so that case gives a result other
  // than 1 and Own returns false.
  GVariant* reply = g_dbus_connection_call_sync(
      connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "RequestName", g_variant_new("(su)", name, 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
      5000, nullptr, nullptr);
  if (!reply) return false;
  guint32 result = 0;
  g_variant_get(reply, "(u)", &result);
  g_variant_unref(reply);
  return result == 1;  // the primary owner
}

}  // namespace platform_test
