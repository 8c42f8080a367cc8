// Finds out which kind of notification area the desktop of a GTK display offers. Asks the
// display server each time, as a panel may start or quit while the launcher runs. Any
// thread: it talks to the server over a connection of its own, never through GTK's.
#pragma once

#include <gdk/gdk.h>

#include <string>

#include "platform/display_capabilities.h"

namespace platform {

class GtkTrayProbe {
 public:
  explicit GtkTrayProbe(GdkDisplay* display);

  TrayHost Detect() const;

 private:
  // Whether a StatusNotifierWatcher owns its name on the session bus.
  static bool HasStatusNotifierWatcher();
  // Whether a window owns the X11 system-tray selection of the default screen.
  bool HasXEmbedTray() const;

  std::string x11DisplayName_;  // empty when the display is not an X11 one
};

}  // namespace platform
