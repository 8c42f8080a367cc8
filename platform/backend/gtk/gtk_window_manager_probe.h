// Finds out whether the desktop of a GTK display minimises windows: on X11 only a running
// window manager does (a bare X server leaves an iconified window on the screen); a Wayland
// compositor always does. Any thread: it talks to the server over a connection of its own.
#pragma once

#include <gdk/gdk.h>

#include <string>

namespace platform {

class GtkWindowManagerProbe {
 public:
  explicit GtkWindowManagerProbe(GdkDisplay* display);

  bool Running() const;

 private:
  std::string x11DisplayName_;  // empty when the display is not an X11 one
};

}  // namespace platform
