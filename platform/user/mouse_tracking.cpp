#include "platform/user/mouse_tracking.h"

#include "platform/user/dispatched_input.h"
#include "platform/win_process.h"

namespace platform {

namespace {

// A timer id of the tracked window that the system's own hover wait uses.
constexpr UINT_PTR kHoverTimerId = 0xFFFF0001;
constexpr UINT kDefaultHoverTime = 400;

}  // namespace

MouseTracking& MouseTracking::Current() {
  thread_local MouseTracking tracking;
  return tracking;
}

bool MouseTracking::Track(const TRACKMOUSEEVENT& request) {
  if (!IsWindow(request.hwndTrack) ||
      GetWindowThreadProcessId(request.hwndTrack, nullptr) != GetCurrentThreadId()) {
    return false;
  }
  EndHover();
  tracked_ = request.hwndTrack;
  hover_ = (request.dwFlags & TME_HOVER) != 0;
  leave_ = (request.dwFlags & TME_LEAVE) != 0;
  hoverTime_ = request.dwHoverTime == HOVER_DEFAULT ? kDefaultHoverTime : request.dwHoverTime;
  restingAt_ = DispatchedInput::Current().CursorPos();
  if (hover_) StartHoverTimer();
  return true;
}

void MouseTracking::NoteMouseMessage(HWND hwnd, UINT message, POINT screenPoint) {
  if (tracked_ == nullptr) return;
  if (hwnd != tracked_) {
    const HWND left = tracked_;
    const bool notify = leave_;
    EndHover();
    tracked_ = nullptr;
    leave_ = false;
    if (notify) PostMessageW(left, WM_MOUSELEAVE, 0, 0);
    return;
  }
  // A move restarts the wait: hover means resting.
  if (hover_ && message == WM_MOUSEMOVE &&
      (screenPoint.x != restingAt_.x || screenPoint.y != restingAt_.y)) {
    restingAt_ = screenPoint;
    StartHoverTimer();
  }
}

void MouseTracking::StartHoverTimer() {
  SetTimer(tracked_, kHoverTimerId, hoverTime_, HoverElapsed);
}

void MouseTracking::EndHover() {
  if (hover_ && tracked_ != nullptr) KillTimer(tracked_, kHoverTimerId);
  hover_ = false;
}

void CALLBACK MouseTracking::HoverElapsed(HWND hwnd, UINT /*msg*/, UINT_PTR /*id*/,
                                          DWORD /*time*/) {
  MouseTracking& tracking = Current();
  KillTimer(hwnd, kHoverTimerId);
  if (hwnd != tracking.tracked_ || !tracking.hover_) return;
  tracking.hover_ = false;
  if (!tracking.leave_) tracking.tracked_ = nullptr;
  POINT point = DispatchedInput::Current().CursorPos();
  ScreenToClient(hwnd, &point);
  PostMessageW(hwnd, WM_MOUSEHOVER, 0, MAKELPARAM(point.x, point.y));
}

}  // namespace platform

BOOL _TrackMouseEvent(LPTRACKMOUSEEVENT track) {
  if (track == nullptr || track->cbSize != sizeof(TRACKMOUSEEVENT)) return FALSE;
  return platform::MouseTracking::Current().Track(*track) ? TRUE : FALSE;
}
