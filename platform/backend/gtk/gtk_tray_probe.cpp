#include "platform/backend/gtk/gtk_tray_probe.h"

#include <gdk/gdkx.h>
#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
// clang-format off
#include <X11/Xlib.h>
// clang-format on

namespace platform {

GtkTrayProbe::GtkTrayProbe(GdkDisplay* display) {
  if (GDK_IS_X11_DISPLAY(display)) x11DisplayName_ = gdk_display_get_name(display);
}

TrayHost GtkTrayProbe::Detect() const {
  // A StatusNotifierItem host is preferred where it exists.
  if (HasStatusNotifierWatcher()) return TrayHost::kStatusNotifier;
  return HasXEmbedTray() ? TrayHost::kXEmbed : TrayHost::kNone;
}

bool GtkTrayProbe::HasStatusNotifierWatcher() {
  // Without a bus of the session, GIO would start one for the X display: none is looked for.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr &&
      (runtime == nullptr || !std::filesystem::exists(std::string(runtime) + "/bus"))) {
    return false;
  }
  GError* error = nullptr;
  // A connection of its own, so that the probe never waits on GTK's thread.
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (address == nullptr) {
    g_clear_error(&error);
    return false;
  }
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  g_free(address);
  if (bus == nullptr) {
    g_clear_error(&error);
    return false;
  }
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", "org.kde.StatusNotifierWatcher"), G_VARIANT_TYPE("(b)"),
      G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  g_object_unref(bus);
  if (reply == nullptr) {
    g_clear_error(&error);
    return false;
  }
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  return owned != FALSE;
}

bool GtkTrayProbe::HasXEmbedTray() const {
  if (x11DisplayName_.empty()) return false;
  Display* x = XOpenDisplay(x11DisplayName_.c_str());
  if (!x) return false;
  const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(x));
  const Atom selection = XInternAtom(x, name.c_str(), False);
  const bool owned = XGetSelectionOwner(x, selection) != 0;
  XCloseDisplay(x);
  return owned;
}

}  // namespace platform
