#include "platform/backend/gtk/gtk_tray_probe.h"

#include <gdk/gdkx.h>

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
// clang-format off
#include <X11/Xlib.h>
// clang-format on

namespace platform {

GtkTrayProbe::GtkTrayProbe(GdkDisplay* display) {
  if (GDK_IS_X11_DISPLAY(display)) x11DisplayName_ = gdk_display_get_name(display);
}

TrayHost GtkTrayProbe::Detect() const {
  // A StatusNotifierItem host, which is preferred where it exists, is to be looked for here.
  return HasXEmbedTray() ? TrayHost::kXEmbed : TrayHost::kNone;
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
