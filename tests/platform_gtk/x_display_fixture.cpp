/*
 * Drives the program's GTK windows from outside, over a separate X connection that belongs to the
 * test. The first suite starts the server, sets the environment and opens that connection; later
 * suites share it through static members. The input helpers only inject an event and flush it, so
 * a test has to pump the queue before the program can react. The reading helpers ask the server
 * for windows and pixels, which shows what really arrived on the screen.
 */
#include "tests/platform_gtk/x_display_fixture.h"

#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/backend/display_backend.h"
#include "platform/window_surface.h"
#include "tests/platform_gtk/virtual_x_server.h"

namespace platform_test {

bool PumpUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The condition is tested first, so one that already holds returns at once without serving a
  // message.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Wakes after 50 ms even without input, as the condition may depend on server state that puts
    // nothing in this queue.
    MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, 0);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return true;
}

void SendClientMessage(Display* x, Window destination, Window window, const char* type,
                       const std::array<long, 5>& data, long eventMask) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x, type, False);
  // With format 32 Xlib takes each item as a long, also where a long has 64 bits.
  event.xclient.format = 32;
  for (size_t i = 0; i < data.size(); ++i) event.xclient.data.l[i] = data[i];
  XSendEvent(x, destination, False, eventMask, &event);
  XFlush(x);
}

void XDisplayFixture::SetUpTestSuite() {
  static VirtualXServer server;
  // Runs for each suite that uses the fixture: an open connection is reused, and a failed start is
  // not tried again.
  if (x_ || !startError_.empty()) return;
  if (!server.Start(&startError_)) return;
  // Has to be in place before GTK initializes, which is when it reads the display name.
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("LAUNCHER_DISPLAY_BACKEND", "gtk", 1);
  // A private session: no settings daemon, accessibility bus or input-method service to reach.
  setenv("GSETTINGS_BACKEND", "memory", 1);
  setenv("NO_AT_BRIDGE", "1", 1);
  setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
  x_ = XOpenDisplay(server.display().c_str());
  if (!x_) startError_ = "the virtual X server refused a connection";
}

void XDisplayFixture::SetUp() {
  if (!x_) GTEST_SKIP() << "no virtual X server: " << startError_;
  // Only a missing server excuses a test; a different back end is a failure.
  ASSERT_STREQ(platform::ActiveDisplayBackendName(), "gtk");
}

void XDisplayFixture::MovePointer(int x, int y) {
  XTestFakeMotionEvent(x_, -1, x, y, CurrentTime);
  XFlush(x_);
}

void XDisplayFixture::Button(unsigned button, bool down) {
  XTestFakeButtonEvent(x_, button, down ? True : False, CurrentTime);
  XFlush(x_);
}

void XDisplayFixture::Click(int x, int y) {
  MovePointer(x, y);
  Button(1, true);
  Button(1, false);
}

void XDisplayFixture::Key(KeySym symbol, bool down) {
  // Sends the bare key: a symbol that needs Shift arrives unshifted unless the caller holds Shift
  // too.
  XTestFakeKeyEvent(x_, XKeysymToKeycode(x_, symbol), down ? True : False, CurrentTime);
  XFlush(x_);
}

Window XDisplayFixture::FindNative(const char* title) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  // Lists only the root's direct children, from bottom to top, so of two windows with the same
  // title the lower one is found.
  XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count);
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(x_, children[i], &name) && name) {
      if (std::string(name) == title) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

void XDisplayFixture::RequestClose(Window native) {
  const long deleteWindow = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
  SendClientMessage(x_, native, native, "WM_PROTOCOLS", {deleteWindow, CurrentTime, 0, 0, 0});
}

RECT XDisplayFixture::NativeRect(Window native) {
  XWindowAttributes attributes{};
  int x = 0;
  int y = 0;
  Window child = 0;
  XGetWindowAttributes(x_, native, &attributes);
  // The attributes give a position relative to the parent; translating the window's origin to the
  // root gives screen coordinates.
  XTranslateCoordinates(x_, native, DefaultRootWindow(x_), 0, 0, &x, &y, &child);
  return RECT{x, y, x + attributes.width, y + attributes.height};
}

void XDisplayFixture::PointAt(Window native) {
  const RECT rect = NativeRect(native);
  MovePointer((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

Window XDisplayFixture::AwaitNative(const char* title) {
  Window native = 0;
  PumpUntil([&] {
    native = FindNative(title);
    XWindowAttributes attributes{};
    return native && XGetWindowAttributes(x_, native, &attributes) &&
           attributes.map_state == IsViewable;
  });
  if (native) PointAt(native);
  PumpUntil([] { return true; });
  return native;
}

std::vector<uint32_t> XDisplayFixture::ScreenPixels(const RECT& rect) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  std::vector<uint32_t> pixels;
  if (width <= 0 || height <= 0) return pixels;
  XImage* image =
      XGetImage(x_, DefaultRootWindow(x_), rect.left, rect.top, width, height, AllPlanes, ZPixmap);
  if (!image) return pixels;
  pixels.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Drops everything above the 24 colour bits, so the values compare directly with a masked
      // surface pixel.
      pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return pixels;
}

bool XDisplayFixture::ScreenShowsWindow(HWND hwnd) {
  platform::Surface surface;
  RECT rect{};
  if (!platform::CopyWindowSurface(hwnd, &surface) || !GetWindowRect(hwnd, &rect)) return false;
  // A surface of another width than the window would shift every row in the comparison below.
  if (surface.width() != rect.right - rect.left || surface.width() == 0) return false;
  const std::vector<uint32_t> screen = ScreenPixels(rect);
  // The widths agree by now, so equal counts mean equal heights as well; a failed capture, being
  // empty, ends here.
  if (screen.size() != static_cast<size_t>(surface.width()) * surface.height()) return false;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      // Rows follow each other without gaps: at a width of 240, pixel (3, 2) is element 483. The
      // mask leaves out the surface's alpha, which the screen does not have.
      if (screen[y * surface.width() + x] != (surface.PixelAt(x, y) & 0xFFFFFF)) return false;
    }
  }
  return true;
}

}  // namespace platform_test
