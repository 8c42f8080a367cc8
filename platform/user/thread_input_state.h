// The per-thread input state of Windows: the focus, active and capture windows of the
// calling thread, and the process's foreground window.
#pragma once

#include "platform/win_types.h"

namespace platform {

struct ThreadInputState {
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;

  static ThreadInputState& Current();
};

// The window last made foreground in this process (any thread).
HWND ForegroundWindow();
void SetForegroundWindowValue(HWND hwnd);

}  // namespace platform
