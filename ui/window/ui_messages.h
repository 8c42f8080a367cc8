// The framework's private window messages.
#pragma once

#include "platform/win_message.h"

namespace ui {

// Sent to a new window by Init, and by a window's destructor to the window then last in the
// framework's window list.
constexpr UINT UIMSG_LAST_WINDOW = WM_USER + 2001;
// Posted by a box after it moved a removed child to the window's delayed-destroy list.
constexpr UINT UIMSG_REAP_CONTROLS = WM_APP + 1;

}  // namespace ui
