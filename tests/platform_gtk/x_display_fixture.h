// Tests of the GTK back end on a private virtual X server that the test process starts once:
// the back end is forced to GTK, and the test drives the server with XTest input and reads
// its screen.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/windows.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

namespace platform_test {

// Serves the queue (and with it GTK) until `done` holds; false after a generous limit.
bool PumpUntil(const std::function<bool()>& done);

// Sends a 32-bit client message of `type` about `window` to `destination`.
void SendClientMessage(Display* x, Window destination, Window window, const char* type,
                       const std::array<long, 5>& data, long eventMask = NoEventMask);

class XDisplayFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  // Skips the test when no server could be started.
  void SetUp() override;

  void MovePointer(int x, int y);
  void Button(unsigned button, bool down);
  void Click(int x, int y);  // a left press and release at a screen point
  void Key(KeySym symbol, bool down);
  // The X window whose name is `title`, or 0.
  Window FindNative(const char* title);
  // What a window manager sends when the user closes a window.
  void RequestClose(Window native);
  // A native window's rectangle in screen coordinates.
  RECT NativeRect(Window native);
  // Moves the pointer onto the middle of a native window, which then gets the keys.
  void PointAt(Window native);
  // Waits for a mapped native window of that name and points at it.
  Window AwaitNative(const char* title);
  // The screen's colour (0xRRGGBB) of every pixel of a rectangle, row by row; empty on failure.
  std::vector<uint32_t> ScreenPixels(const RECT& rect);
  // Every pixel of the window's rectangle on the screen equals its surface's colour.
  bool ScreenShowsWindow(HWND hwnd);

  static inline Display* x_ = nullptr;
  static inline std::string startError_;
};

}  // namespace platform_test
