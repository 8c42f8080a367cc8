// The system modules a caller may look functions up in by name (GetModuleHandleW and
// GetProcAddress): their handles and the functions each one exports.
#pragma once

#include "platform/win_process.h"
#include "platform/win_touch.h"

namespace platform {

// The handle of a system module by its file name (any case), or null.
HMODULE FindSystemModule(LPCWSTR name);

}  // namespace platform

// The optional functions of "user32.dll", found through GetProcAddress.
BOOL GetTouchInputInfo(HTOUCHINPUT handle, UINT count, TOUCHINPUT* inputs, int size);
BOOL CloseTouchInputHandle(HTOUCHINPUT handle);
BOOL GetPointerType(UINT32 pointerId, POINTER_INPUT_TYPE* type);
BOOL GetPointerTouchInfo(UINT32 pointerId, POINTER_TOUCH_INFO* info);
BOOL GetPointerPenInfo(UINT32 pointerId, POINTER_PEN_INFO* info);
