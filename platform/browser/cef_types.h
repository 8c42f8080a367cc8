// Plain values that cross between the launcher and the browser runtime: strings, counted
// references, rectangles, the ids of the runtime's threads and processes, and input events.
// A runtime may live in another process, so every value here is copyable data.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Text that crosses into the runtime, UTF-16.
using CefString = std::u16string;

// A counted reference to a runtime object or to an object handed to the runtime; the object
// goes when its last reference does, on whichever thread drops it.
template <typename T>
using CefRefPtr = std::shared_ptr<T>;

struct CefRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The runtime's threads that tasks can be posted to.
enum cef_thread_id_t { TID_UI = 0 };

// The two sides of a process message.
enum cef_process_id_t { PID_BROWSER = 0, PID_RENDERER = 1 };

// What a frame of pixels shows.
enum cef_paint_element_type_t { PET_VIEW = 0, PET_POPUP = 1 };

// The answer to a resource request.
enum cef_return_value_t { RV_CANCEL = 0, RV_CONTINUE = 1 };

enum cef_termination_status_t {
  TS_ABNORMAL_TERMINATION = 0,
  TS_PROCESS_WAS_KILLED = 1,
  TS_PROCESS_CRASHED = 2
};

using cef_errorcode_t = int;

// Event flags of mouse and key events.
enum : uint32_t {
  EVENTFLAG_NONE = 0,
  EVENTFLAG_CAPS_LOCK_ON = 0x001,
  EVENTFLAG_SHIFT_DOWN = 0x002,
  EVENTFLAG_CONTROL_DOWN = 0x004,
  EVENTFLAG_ALT_DOWN = 0x008,
  EVENTFLAG_LEFT_MOUSE_BUTTON = 0x010,
  EVENTFLAG_MIDDLE_MOUSE_BUTTON = 0x020,
  EVENTFLAG_RIGHT_MOUSE_BUTTON = 0x040,
  EVENTFLAG_NUM_LOCK_ON = 0x100,
  EVENTFLAG_IS_KEY_PAD = 0x200,
  EVENTFLAG_IS_LEFT = 0x400,
  EVENTFLAG_IS_RIGHT = 0x800,
};

enum cef_mouse_button_type_t { MBT_LEFT = 0, MBT_MIDDLE = 1, MBT_RIGHT = 2 };

enum cef_key_event_type_t {
  KEYEVENT_RAWKEYDOWN = 0,
  KEYEVENT_KEYDOWN = 1,
  KEYEVENT_KEYUP = 2,
  KEYEVENT_CHAR = 3
};

// A mouse event in view coordinates.
struct CefMouseEvent {
  int x = 0;
  int y = 0;
  uint32_t modifiers = 0;
};

struct CefKeyEvent {
  cef_key_event_type_t type = KEYEVENT_RAWKEYDOWN;
  uint32_t modifiers = 0;
  int windows_key_code = 0;
  int native_key_code = 0;
  bool is_system_key = false;
};
