// The calling thread's mouse-tracking request (_TrackMouseEvent): a hover timer on the tracked
// window and the leave notice when the mouse moves on to another window.
#pragma once

#include "platform/win_window.h"

namespace platform {

class MouseTracking {
 public:
  static MouseTracking& Current();

  // Replaces the request; false for a window that is not one of this thread's.
  bool Track(const TRACKMOUSEEVENT& request);
  // A dispatched mouse message for hwnd at the screen point.
  void NoteMouseMessage(HWND hwnd, UINT message, POINT screenPoint);

 private:
  static void CALLBACK HoverElapsed(HWND hwnd, UINT msg, UINT_PTR id, DWORD time);
  void StartHoverTimer();
  void EndHover();

  HWND tracked_ = nullptr;
  bool hover_ = false;
  bool leave_ = false;
  UINT hoverTime_ = 0;
  POINT restingAt_{0, 0};  // screen point where the hover wait began
};

}  // namespace platform
