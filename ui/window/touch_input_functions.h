// The touch and pen functions of "user32.dll", looked up by name once per process: systems
// without touch or pointer input lack them, and the messages then stay with the default
// processing. A missing function is null.
#pragma once

#include "platform/win_touch.h"

namespace ui {

struct TouchInputFunctions {
  using GetTouchInputInfoFn = BOOL (*)(HTOUCHINPUT, UINT, TOUCHINPUT*, int);
  using CloseTouchInputHandleFn = BOOL (*)(HTOUCHINPUT);
  using GetPointerTypeFn = BOOL (*)(UINT32, POINTER_INPUT_TYPE*);
  using GetPointerTouchInfoFn = BOOL (*)(UINT32, POINTER_TOUCH_INFO*);
  using GetPointerPenInfoFn = BOOL (*)(UINT32, POINTER_PEN_INFO*);

  static const TouchInputFunctions& Get();

  GetTouchInputInfoFn getTouchInputInfo = nullptr;
  CloseTouchInputHandleFn closeTouchInputHandle = nullptr;
  GetPointerTypeFn getPointerType = nullptr;
  GetPointerTouchInfoFn getPointerTouchInfo = nullptr;
  GetPointerPenInfoFn getPointerPenInfo = nullptr;
};

}  // namespace ui
