/*
 * Drives a program under test through an X display and reads back its windows and pixels. Input
 * methods queue XTest events and end in a Sync, so the server has handled them before the next
 * step, though the program may still be reacting. Lookups walk the root's children afresh on each
 * call and hand out plain window ids, which can go stale. A rectangle from RectOf feeds Grab,
 * whose picture WritePng stores. Failures come back as 0, false or empty values, not as
 * exceptions.
 */
#include "tests/e2e/x_driver.h"

#include <png.h>

// clang-format off
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

namespace e2e_test {

namespace {

// The top-level windows of the screen, bottom to top.
std::vector<Window> TopLevels(Display* x) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<Window> windows;
  if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
    windows.assign(children, children + count);
  }
  if (children) XFree(children);
  return windows;
}

// Returns -1 when the property is missing or is not a single 32-bit cardinal. Xlib hands over
// format 32 data as an array of long, even where long has 64 bits, hence the cast.
long CardinalProperty(Display* x, Window window, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long value = -1;
  if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1, False, XA_CARDINAL, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && count == 1 && format == 32) {
    value = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return value;
}

std::string WindowName(Display* x, Window window) {
  XTextProperty text{};
  std::string name;
  if (XGetTextProperty(x, window, &text, XInternAtom(x, "_NET_WM_NAME", False)) && text.value) {
    name.assign(reinterpret_cast<char*>(text.value), text.nitems);
    XFree(text.value);
  }
  return name;
}

// Xlib ignores the result. After an error, calls that wait for a reply still return their failure
// value, which the methods below check.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

// The handler applies to the whole process, not just to this display.
XDriver::XDriver(Display* x) : x_(x) { XSetErrorHandler(IgnoreError); }

// False keeps incoming events in the queue instead of discarding them.
void XDriver::Sync() const { XSync(x_, False); }

void XDriver::Move(int x, int y) {
  // Screen -1 means the one the pointer is already on.
  XTestFakeMotionEvent(x_, -1, x, y, CurrentTime);
  Sync();
}

void XDriver::Click(int x, int y, unsigned button) {
  Move(x, y);
  XTestFakeButtonEvent(x_, button, True, CurrentTime);
  XTestFakeButtonEvent(x_, button, False, CurrentTime);
  Sync();
}

void XDriver::DoubleClick(int x, int y) {
  Click(x, y);
  Click(x, y);
}

void XDriver::Key(KeySym symbol, bool control) {
  const KeyCode controlKey = XKeysymToKeycode(x_, XK_Control_L);
  if (control) XTestFakeKeyEvent(x_, controlKey, True, CurrentTime);
  const KeyCode code = XKeysymToKeycode(x_, symbol);
  XTestFakeKeyEvent(x_, code, True, CurrentTime);
  XTestFakeKeyEvent(x_, code, False, CurrentTime);
  if (control) XTestFakeKeyEvent(x_, controlKey, False, CurrentTime);
  Sync();
}

void XDriver::Type(const std::string& text) {
  const KeyCode shift = XKeysymToKeycode(x_, XK_Shift_L);
  for (const char c : text) {
    // Printable ASCII characters are their own key symbols.
    const KeySym symbol = static_cast<unsigned char>(c);
    const KeyCode code = XKeysymToKeycode(x_, symbol);
    // Level 0 is the key without Shift. On a US layout, 'A' (0x41) shares a key whose level 0 is
    // 'a' (0x61), so they differ and Shift is held; for 'a' they match.
    const bool shifted = XkbKeycodeToKeysym(x_, code, 0, 0) != symbol;
    if (shifted) XTestFakeKeyEvent(x_, shift, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(x_, shift, False, CurrentTime);
    Sync();
  }
}

Window XDriver::FindWindow(pid_t pid, const std::string& title) const {
  for (const Window window : TopLevels(x_)) {
    if (CardinalProperty(x_, window, "_NET_WM_PID") == pid && WindowName(x_, window) == title &&
        IsMapped(window)) {
      return window;
    }
  }
  return 0;
}

bool XDriver::IsMapped(Window window) const {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(x_, window, &attributes) && attributes.map_state == IsViewable;
}

ScreenRect XDriver::RectOf(Window window) const {
  XWindowAttributes attributes{};
  ScreenRect rect;
  Window child = 0;
  if (!XGetWindowAttributes(x_, window, &attributes)) return rect;
  // Attributes give a position relative to the parent, so the window's origin is translated to
  // root coordinates, which Grab expects.
  XTranslateCoordinates(x_, window, DefaultRootWindow(x_), 0, 0, &rect.left, &rect.top, &child);
  rect.width = attributes.width;
  rect.height = attributes.height;
  return rect;
}

Window XDriver::FindMenu(Window except) const {
  std::vector<Window> windows = TopLevels(x_);
  // The newest on top first.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    XWindowAttributes attributes{};
    if (*it != except && XGetWindowAttributes(x_, *it, &attributes) &&
        attributes.override_redirect && attributes.map_state == IsViewable &&
        attributes.height > 30 && attributes.width > 30) {
      return *it;
    }
  }
  return 0;
}

Picture XDriver::Grab(const ScreenRect& rect) const {
  Picture picture;
  if (rect.width <= 0 || rect.height <= 0) return picture;
  // Reading the root captures what is visible there, including overlapping windows. A rectangle
  // reaching off the screen makes the request fail and yields an empty picture.
  XImage* image = XGetImage(x_, DefaultRootWindow(x_), rect.left, rect.top, rect.width, rect.height,
                            AllPlanes, ZPixmap);
  if (!image) return picture;
  picture.width = rect.width;
  picture.height = rect.height;
  picture.pixels.reserve(static_cast<size_t>(rect.width) * rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      picture.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return picture;
}

bool WritePng(const Picture& picture, const std::string& path) {
  if (picture.pixels.empty()) return false;
  std::vector<uint8_t> rgb;
  rgb.reserve(picture.pixels.size() * 3);
  for (const uint32_t pixel : picture.pixels) {
    // The casts keep the low eight bits: 0x123456 becomes 0x12, 0x34, 0x56.
    rgb.push_back(static_cast<uint8_t>(pixel >> 16));
    rgb.push_back(static_cast<uint8_t>(pixel >> 8));
    rgb.push_back(static_cast<uint8_t>(pixel));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 tells libpng that the rows are tightly packed.
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace e2e_test
