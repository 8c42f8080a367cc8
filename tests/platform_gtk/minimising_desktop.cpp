/*
 * Plays a window manager's minimising role over the caller's X connection. Start creates the
 * marker window and selects the root events on which ServeIconifyRequests depends, so it comes
 * first; Restore works on the last window served.
 */
#include "tests/platform_gtk/minimising_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace platform_test {

MinimisingDesktop::~MinimisingDesktop() {
  if (!own_) return;
  XDeleteProperty(x_, DefaultRootWindow(x_), XInternAtom(x_, "_NET_SUPPORTING_WM_CHECK", False));
  XSelectInput(x_, DefaultRootWindow(x_), NoEventMask);
  XDestroyWindow(x_, own_);
  XSync(x_, False);
}

void MinimisingDesktop::Start() {
  const Window root = DefaultRootWindow(x_);
  own_ = XCreateSimpleWindow(x_, root, -10, -10, 1, 1, 0, 0, 0);
  const Atom check = XInternAtom(x_, "_NET_SUPPORTING_WM_CHECK", False);
  // Both windows carry the property naming own_, because clients confirm a manager by following
  // the root's value and finding the same id there.
  for (Window window : {root, own_}) {
    XChangeProperty(x_, window, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&own_), 1);
  }
  // Iconify requests are client messages sent to the root for its managers.
  XSelectInput(x_, root, SubstructureNotifyMask);
  XSync(x_, False);
}

void MinimisingDesktop::ServeIconifyRequests() {
  const Atom changeState = XInternAtom(x_, "WM_CHANGE_STATE", False);
  XEvent event{};
  while (XCheckTypedEvent(x_, ClientMessage, &event)) {
    // A message passes only with type WM_CHANGE_STATE and IconicState in its first data item.
    if (event.xclient.message_type != changeState || event.xclient.data.l[0] != IconicState) {
      continue;
    }
    iconified_ = event.xclient.window;
    XUnmapWindow(x_, iconified_);
  }
  XFlush(x_);
}

void MinimisingDesktop::Restore() {
  XMapWindow(x_, iconified_);
  XFlush(x_);
}

}  // namespace platform_test
