// What the window station asks of a window's filter of messages from other processes.
#pragma once

#include "platform/win_types.h"

namespace platform {

// Whether the window takes `message` from another process (ChangeWindowMessageFilterEx).
// False for an unknown window. Any thread.
bool AcceptsFromOtherProcess(HWND hwnd, UINT message);

}  // namespace platform
