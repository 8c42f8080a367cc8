// The launcher's main window while the skinned main form is not part of the program: a hidden
// top-level window of class "Launcher" that is registered as the context's main window (so a
// second start finds it by its "_TAV_LAUNCHER_" property) and whose close ends the UI loop.
#pragma once

#include "platform/windows.h"

class PlainMainWindow {
 public:
  PlainMainWindow() = default;
  PlainMainWindow(const PlainMainWindow&) = delete;
  PlainMainWindow& operator=(const PlainMainWindow&) = delete;
  // Destroys the window when it is still open (the loop was ended without a close).
  ~PlainMainWindow();

  // Creates the window, hidden, and registers it with the context. False when it cannot be
  // made. The UI thread only.
  bool Create();

  HWND hwnd() const { return hwnd_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
};
