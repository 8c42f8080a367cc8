// Touch and pen input: the records behind WM_TOUCH and WM_POINTER* messages. The functions
// that read them (GetTouchInputInfo, CloseTouchInputHandle, GetPointerType,
// GetPointerTouchInfo, GetPointerPenInfo) are exported by "user32.dll" and found with
// GetProcAddress, as callers must do on systems that lack them.
#pragma once

#include <vector>

#include "platform/win_types.h"

using UINT32 = uint32_t;

LAUNCHER_DECLARE_HANDLE(HTOUCHINPUT);

#define TOUCHEVENTF_MOVE 0x0001
#define TOUCHEVENTF_DOWN 0x0002
#define TOUCHEVENTF_UP 0x0004

// One contact of a WM_TOUCH message; x and y are screen coordinates in hundredths of a pixel.
struct TOUCHINPUT {
  LONG x;
  LONG y;
  HANDLE hSource;
  DWORD dwID;
  DWORD dwFlags;
  DWORD dwMask;
  DWORD dwTime;
  ULONG_PTR dwExtraInfo;
  DWORD cxContact;
  DWORD cyContact;
};
static_assert(sizeof(TOUCHINPUT) == 48, "the record size callers pass");

using POINTER_INPUT_TYPE = DWORD;
#define PT_POINTER 1
#define PT_TOUCH 2
#define PT_PEN 3
#define PT_MOUSE 4

// wParam of WM_POINTER*: the pointer id in the low word, these flags in the high word.
#define POINTER_MESSAGE_FLAG_PRIMARY 0x2000

struct POINTER_INFO {
  POINTER_INPUT_TYPE pointerType;
  UINT32 pointerId;
  HWND hwndTarget;
  POINT ptPixelLocation;     // screen coordinates
  POINT ptPixelLocationRaw;  // screen coordinates, before any prediction or smoothing
  DWORD dwTime;
};

struct POINTER_TOUCH_INFO {
  POINTER_INFO pointerInfo;
  UINT32 pressure;  // 0 to 1024
};

struct POINTER_PEN_INFO {
  POINTER_INFO pointerInfo;
  UINT32 pressure;  // 0 to 1024
};

namespace platform {

// The input side of the back ends and of tests: stores the contacts under a new touch-input
// handle and posts WM_TOUCH (wParam: the number of contacts, lParam: the handle) to the
// window. The handle stays readable until CloseTouchInputHandle. Null when posting fails.
HTOUCHINPUT PostTouchInput(HWND hwnd, const std::vector<TOUCHINPUT>& contacts);

// Records the pointer's type, position (screen coordinates) and pressure as the current state
// of its id and posts the WM_POINTER* message (wParam: MAKEWPARAM(id, flags), lParam: the
// screen point) to the window. False when posting fails.
bool PostPointerInput(HWND hwnd, UINT message, UINT32 pointerId, WORD flags,
                      POINTER_INPUT_TYPE type, POINT screenPoint, UINT32 pressure);

}  // namespace platform
