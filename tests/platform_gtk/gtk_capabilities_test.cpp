// What the GTK back end reports about the desktop, against the virtual X server and a private
// session bus.
#include <gio/gio.h>
#include <stdlib.h>

#include <csignal>
#include <string>

#include "platform/display_capabilities.h"
#include "tests/platform/child_process.h"
#include "tests/platform_gtk/tray_host.h"
#include "tests/platform_gtk/x_display_fixture.h"

namespace {

// A session bus of the test's own, named by DBUS_SESSION_BUS_ADDRESS while it lives.
class PrivateSessionBus {
 public:
  PrivateSessionBus()
      : daemon_({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1"}) {
    if (daemon_.started() && daemon_.ReadLine(&address_) && !address_.empty()) {
      setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
  }
  ~PrivateSessionBus() {
    if (connection_) {
      g_dbus_connection_close_sync(connection_, nullptr, nullptr);
      g_object_unref(connection_);
    }
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    daemon_.Kill(SIGTERM);
  }
  bool ok() const { return !address_.empty(); }
  // Takes a well-known name on the bus, as a panel's watcher does.
  bool Own(const char* name) {
    connection_ = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (!connection_) return false;
    GVariant* reply = g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "RequestName", g_variant_new("(su)", name, 4u), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (!reply) return false;
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    g_variant_unref(reply);
    return result == 1;  // the primary owner
  }

 private:
  platform_test::ChildProcess daemon_;
  std::string address_;
  GDBusConnection* connection_ = nullptr;
};

using GtkCapabilities = platform_test::XDisplayFixture;

TEST_F(GtkCapabilities, TheTrayHostFollowsThePanelThatOwnsTheSystemTray) {
  EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kNone);
  {
    platform_test::TrayHost panel(x_);
    ASSERT_TRUE(panel.Start());
    EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kXEmbed);
  }
  // The panel quit: its selection went with its window.
  EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kNone);
}

TEST_F(GtkCapabilities, AStatusNotifierWatcherOnTheSessionBusWinsOverTheXEmbedArea) {
  PrivateSessionBus bus;
  ASSERT_TRUE(bus.ok()) << "no private session bus";
  platform_test::TrayHost panel(x_);
  ASSERT_TRUE(panel.Start());
  // A bus without a watcher: the XEmbed area is what there is.
  EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kXEmbed);
  ASSERT_TRUE(bus.Own("org.kde.StatusNotifierWatcher"));
  EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kStatusNotifier);
}

}  // namespace
