// A user at the virtual X server: moves the pointer, clicks and types through XTest, finds the
// windows of a program, and reads what the screen shows.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// clang-format off
#include <X11/Xlib.h>
// clang-format on

namespace e2e_test {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Pixels as 0xRRGGBB, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

class XDriver {
 public:
  // Makes errors about windows that went away in the meantime harmless: Xlib's default
  // handler would end the test process.
  explicit XDriver(Display* x);

  void Move(int x, int y);
  void Click(int x, int y, unsigned button = 1);
  void DoubleClick(int x, int y);
  // Presses and releases a key, with Control held when asked.
  void Key(KeySym symbol, bool control = false);
  // Types printable ASCII text, with Shift where a character needs it.
  void Type(const std::string& text);

  // The mapped top-level window of process `pid` named `title`; 0 when there is none.
  Window FindWindow(pid_t pid, const std::string& title) const;
  bool IsMapped(Window window) const;
  ScreenRect RectOf(Window window) const;
  // A mapped pop-up menu: an unmanaged window taller than a tooltip, outside `except`.
  Window FindMenu(Window except) const;
  Picture Grab(const ScreenRect& rect) const;

 private:
  void Sync() const;

  Display* const x_;
};

// Writes a picture as an opaque PNG file; false when it cannot.
bool WritePng(const Picture& picture, const std::string& path);

}  // namespace e2e_test
