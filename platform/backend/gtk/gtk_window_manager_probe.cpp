#include "platform/backend/gtk/gtk_window_manager_probe.h"

#include <gdk/gdkx.h>

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xatom.h>
// clang-format on

namespace platform {

namespace {

// The window named by `property` of `window`, or 0.
Window WindowProperty(Display* x, Window window, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  if (XGetWindowProperty(x, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data) XFree(data);
  return named;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

GtkWindowManagerProbe::GtkWindowManagerProbe(GdkDisplay* display) {
  if (GDK_IS_X11_DISPLAY(display)) x11DisplayName_ = gdk_display_get_name(display);
}

bool GtkWindowManagerProbe::Running() const {
  if (x11DisplayName_.empty()) return true;
  Display* x = XOpenDisplay(x11DisplayName_.c_str());
  if (!x) return false;
  // A window manager that follows the desktop conventions names a window of its own on the
  // root, which names itself again; a stale property from one that quit names no live window.
  const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
  const auto previous = XSetErrorHandler(IgnoreErrors);
  const Window own = WindowProperty(x, DefaultRootWindow(x), check);
  const bool running = own != 0 && WindowProperty(x, own, check) == own;
  XSync(x, False);
  XSetErrorHandler(previous);
  XCloseDisplay(x);
  return running;
}

}  // namespace platform
