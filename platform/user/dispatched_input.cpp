#include "platform/user/dispatched_input.h"

#include "platform/backend/display_backend.h"
#include "platform/user/mouse_tracking.h"
#include "platform/win_window.h"

namespace platform {

namespace {

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

}  // namespace

DispatchedInput& DispatchedInput::Current() {
  thread_local DispatchedInput input;
  return input;
}

void DispatchedInput::Note(const MSG& msg) {
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (msg.wParam < keysDown_.size()) keysDown_.set(msg.wParam);
      return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (msg.wParam < keysDown_.size()) keysDown_.reset(msg.wParam);
      return;
    default:
      break;
  }
  if (!IsMouseMessage(msg.message) || msg.hwnd == nullptr) return;
  POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  // The wheel message alone carries screen coordinates.
  if (msg.message != WM_MOUSEWHEEL) ClientToScreen(msg.hwnd, &point);
  cursor_ = point;
  MouseTracking::Current().NoteMouseMessage(msg.hwnd, msg.message, point);
}

bool DispatchedInput::IsKeyDown(int virtualKey) const {
  return virtualKey >= 0 && static_cast<size_t>(virtualKey) < keysDown_.size() &&
         keysDown_.test(static_cast<size_t>(virtualKey));
}

}  // namespace platform

SHORT GetKeyState(int virtualKey) {
  return platform::DispatchedInput::Current().IsKeyDown(virtualKey) ? static_cast<SHORT>(0x8000)
                                                                    : 0;
}

SHORT GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

BOOL GetCursorPos(LPPOINT point) {
  if (point == nullptr) return FALSE;
  if (platform::ActiveDisplayBackend().PointerPosition(point)) return TRUE;
  *point = platform::DispatchedInput::Current().CursorPos();
  return TRUE;
}
