// The event record that a window hands to a control, and the event type numbers.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace ui {

class Control;

enum EventType {
  kEventInternalDoubleClick = 0,
  kEventContextMenuRequest = 1,
  kEventFocusGained = 2,
  kEventFocusLost = 3,
  kEventNone = 4,
  kEventAll = 6,
  kEventKeyDown = 8,
  kEventKeyUp = 9,
  kEventChar = 10,
  kEventSystemKey = 11,
  kEventMouseMove = 14,
  kEventMouseEnter = 15,
  kEventMouseLeave = 16,
  kEventMouseHover = 17,
  kEventMouseButtonDown = 18,
  kEventMouseButtonUp = 19,
  kEventMouseRightButtonDown = 20,
  kEventMouseRightButtonUp = 21,
  kEventMouseDoubleClick = 22,
  kEventMouseMenu = 23,
  kEventMouseScrollWheel = 24,
  kEventTouchDown = 27,
  kEventTouchMove = 28,
  kEventTouchUp = 29,
  kEventPointerDown = 32,
  kEventPointerUpdate = 33,
  kEventPointerUp = 34,
  kEventSetFocus = 36,
  kEventKillFocus = 37,
  kEventWindowResize = 38,
  kEventWindowClose = 39,
  kEventSetCursor = 40,
  kEventClick = 41,
  kEventSelect = 42,
  kEventUnSelect = 43,
  kEventTextChange = 44,
  kEventReturn = 45,
  kEventTab = 46,
  kEventImeStartComposition = 48,
  kEventImeEndComposition = 49,
  kEventScrollChange = 50,
  kEventValueChange = 51,
  kEventResize = 52,
};

// Mouse move through scroll wheel: the events a control without mouse input hands on.
constexpr bool IsMouseEvent(int type) {
  return type >= kEventMouseMove && type <= kEventMouseScrollWheel;
}

struct EventArgs {
  int type = kEventNone;
  Control* sender = nullptr;  // borrowed
  DWORD timeStamp = 0;        // GetTickCount milliseconds
  POINT mousePoint{0, 0};     // client coordinates
  uint16_t keyChar = 0;       // UTF-16 code unit
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  float pressure = 0.0f;  // pointer pressure / 1024, else 0
};

}  // namespace ui
