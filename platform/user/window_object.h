// The state of one window. Every field is guarded by WindowTable's lock; window
// procedures are never called while it is held.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/user/window_class.h"
#include "platform/win_window.h"

namespace platform {

class MessageQueue;

struct WindowObject {
  HWND hwnd = nullptr;
  DWORD threadId = 0;
  std::shared_ptr<MessageQueue> queue;  // the owning thread's queue
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC proc = nullptr;
  LONG_PTR userData = 0;
  LONG_PTR id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  HINSTANCE instance = nullptr;
  bool messageOnly = false;
  HWND parent = nullptr;       // WS_CHILD windows only
  HWND owner = nullptr;        // top-level windows only
  std::vector<HWND> children;  // z-order, topmost first
  std::wstring title;
  // The icons WM_SETICON gave (ICON_BIG and ICON_SMALL); null until then.
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  std::map<std::wstring, HANDLE> props;  // keys folded to upper case
  RECT rect{};         // screen coordinates; for a child, its parent's client coordinates
  RECT restoreRect{};  // the rectangle before maximising
  bool iconic = false;
  bool zoomed = false;
  bool hasInvalid = false;
  bool erasePending = false;
  RECT invalid{};  // client coordinates, valid when hasInvalid
  bool destroying = false;
  unsigned long long zStamp = 0;  // monotonic ns of creation or last activation
  HWND lastActivePopup = nullptr;
  Surface surface;  // the window's pixels, client-sized on paint
  // The window's shape (window coordinates) from SetWindowRgn, deleted with the window; null
  // for the whole rectangle.
  std::shared_ptr<HRGN__> region;
  // Device contexts drawing on `surface` (BeginPaint's and GetDC's); released with the window.
  std::vector<HDC> dcs;
  // Set by ChangeWindowMessageFilterEx: the window then takes from other processes only the
  // messages in `crossProcessAllowed`.
  bool crossProcessFiltered = false;
  std::set<UINT> crossProcessAllowed;
};

}  // namespace platform
