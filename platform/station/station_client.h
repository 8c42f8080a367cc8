// Requests to the window station of another of the user's processes. Each process that
// owns top-level windows answers on a Unix socket in the per-user runtime folder; a window
// handle names its process (high 32 bits), so requests go straight to the owner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/user/station_link.h"
#include "platform/win_window.h"

namespace platform {

class StationClient {
 public:
  // Top-level windows of every other live process of the user (stale sockets are removed).
  static std::vector<StationWindow> ListOtherProcesses();

  static bool Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  // False on time-out, a dead peer or a refused message.
  static bool Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT timeoutMs,
                   LRESULT* result);
  // Queries and window-manager operations; each answers a 64-bit value, 0 on failure.
  enum class Query : uint32_t {
    kIsWindow = 1,
    kIsVisible,
    kIsIconic,
    kGetProp,  // text = the property name
    kThreadId,
    kLastActivePopup,
    kShowWindow,  // wParam = the SW_* command
    kSetForeground,
    kClassName,  // answers the class name in *text
    kTitle,      // answers the title in *text
    kStyle,      // the window's GWL_STYLE bits
  };
  static LONG_PTR Ask(HWND hwnd, Query query, WPARAM wParam = 0, const std::wstring& text = {},
                      std::wstring* answerText = nullptr);
};

}  // namespace platform
