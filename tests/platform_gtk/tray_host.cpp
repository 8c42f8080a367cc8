/*
 * Plays the panel's side of the X system-tray and embedding protocols over the test's own display
 * connection. Start has to succeed first, because the other calls query or watch the panel window
 * it creates. ServeDockRequests is meant to be polled: it works off the waiting requests and then
 * reports on the icon embedded last. Whether an icon is still there is read from the panel's
 * children on the server, not from a counter.
 */
#include "tests/platform_gtk/tray_host.h"

#include <string>

namespace platform_test {

namespace {

constexpr long kRequestDock = 0;     // system-tray opcode
constexpr long kEmbeddedNotify = 0;  // embedding protocol message

}  // namespace

TrayHost::~TrayHost() {
  if (!panel_) return;
  // As a panel that goes away: icons still docked go back to the root, not down with it.
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(x_, panel_, &root, &parent, &children, &count);
  for (unsigned i = 0; i < count; ++i) XReparentWindow(x_, children[i], root, 0, 0);
  if (children) XFree(children);
  XDestroyWindow(x_, panel_);
  // Waits until the server has carried out the requests, so the icons are back on the root when
  // the destructor returns.
  XSync(x_, False);
}

bool TrayHost::Empty() {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(x_, panel_, &root, &parent, &children, &count);
  if (children) XFree(children);
  return count == 0;
}

bool TrayHost::Start() {
  const int screen = DefaultScreen(x_);
  const Window root = RootWindow(x_, screen);
  panel_ = XCreateSimpleWindow(x_, root, kLeft, kTop, kIconSize, kIconSize, 0, 0, 0x808080);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;  // a panel: no manager places it
  XChangeWindowAttributes(x_, panel_, CWOverrideRedirect, &attributes);
  XMapWindow(x_, panel_);
  const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
  const Atom selection = XInternAtom(x_, name.c_str(), False);
  XSetSelectionOwner(x_, selection, panel_, CurrentTime);
  // Setting the owner reports no failure of its own, so the server is asked who holds the
  // selection now.
  if (XGetSelectionOwner(x_, selection) != panel_) return false;
  SendClientMessage(x_, root, root, "MANAGER",
                    {CurrentTime, static_cast<long>(selection), static_cast<long>(panel_), 0, 0},
                    StructureNotifyMask);
  return true;
}

bool TrayHost::ServeDockRequests() {
  const Atom opcode = XInternAtom(x_, "_NET_SYSTEM_TRAY_OPCODE", False);
  XEvent event{};
  // Does not block, and leaves the panel's other events in the queue.
  while (XCheckTypedWindowEvent(x_, panel_, ClientMessage, &event)) {
    if (event.xclient.message_type != opcode || event.xclient.data.l[1] != kRequestDock) continue;
    icon_ = static_cast<Window>(event.xclient.data.l[2]);
    XReparentWindow(x_, icon_, panel_, 0, 0);
    XResizeWindow(x_, icon_, kIconSize, kIconSize);
    XMapWindow(x_, icon_);
    SendClientMessage(x_, icon_, icon_, "_XEMBED",
                      {CurrentTime, kEmbeddedNotify, 0, static_cast<long>(panel_), 0});
  }
  if (!icon_) return false;
  XWindowAttributes attributes{};
  // Viewable needs the icon and its ancestors mapped, so a dock request alone is not enough.
  return XGetWindowAttributes(x_, icon_, &attributes) && attributes.map_state == IsViewable;
}

}  // namespace platform_test
