#include "ui/window/touch_input_functions.h"

#include "platform/win_process.h"

namespace ui {

namespace {

template <typename Function>
Function Find(HMODULE module, const char* name) {
  return module != nullptr ? reinterpret_cast<Function>(GetProcAddress(module, name)) : nullptr;
}

}  // namespace

const TouchInputFunctions& TouchInputFunctions::Get() {
  static const TouchInputFunctions functions = [] {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    TouchInputFunctions found;
    found.getTouchInputInfo = Find<GetTouchInputInfoFn>(user32, "GetTouchInputInfo");
    found.closeTouchInputHandle = Find<CloseTouchInputHandleFn>(user32, "CloseTouchInputHandle");
    found.getPointerType = Find<GetPointerTypeFn>(user32, "GetPointerType");
    found.getPointerTouchInfo = Find<GetPointerTouchInfoFn>(user32, "GetPointerTouchInfo");
    found.getPointerPenInfo = Find<GetPointerPenInfoFn>(user32, "GetPointerPenInfo");
    return found;
  }();
  return functions;
}

}  // namespace ui
