// The per-window filter of messages from other processes.
#include "platform/user/station_link.h"
#include "platform/user/window_internal.h"
#include "platform/win_error.h"
#include "platform/win_message.h"

BOOL ChangeWindowMessageFilterEx(HWND hwnd, UINT message, DWORD action, PCHANGEFILTERSTRUCT) {
  if (action != MSGFLT_RESET && action != MSGFLT_ALLOW && action != MSGFLT_DISALLOW) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return platform::WithWindow(hwnd,
                              [&](platform::WindowObject& window) {
                                if (action == MSGFLT_RESET) {
                                  window.crossProcessFiltered = false;
                                  window.crossProcessAllowed.clear();
                                  return;
                                }
                                window.crossProcessFiltered = true;
                                if (action == MSGFLT_ALLOW) {
                                  window.crossProcessAllowed.insert(message);
                                } else {
                                  window.crossProcessAllowed.erase(message);
                                }
                              })
             ? TRUE
             : FALSE;
}

namespace platform {

bool AcceptsFromOtherProcess(HWND hwnd, UINT message) {
  bool accepted = false;
  WithWindow(hwnd, [&](WindowObject& window) {
    accepted = !window.crossProcessFiltered || window.crossProcessAllowed.count(message) != 0;
  });
  return accepted;
}

}  // namespace platform
