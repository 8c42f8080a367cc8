// The current state of each pointer id (type, position, pressure), as the last pointer
// message posted for it left it.
#include <map>
#include <mutex>

#include "platform/user/system_modules.h"
#include "platform/win_error.h"
#include "platform/win_time.h"
#include "platform/win_window.h"

namespace {

struct PointerState {
  POINTER_INFO info{};
  UINT32 pressure = 0;
};

struct PointerStates {
  std::mutex lock;  // guards byId
  std::map<UINT32, PointerState> byId;
};

// Never destroyed: a message may be handled while the process ends.
PointerStates& States() {
  static auto* states = new PointerStates;
  return *states;
}

// The state of a pointer id of the given type (any type when wanted is 0); false with
// ERROR_INVALID_PARAMETER for an unknown id or another type.
bool FindState(UINT32 pointerId, POINTER_INPUT_TYPE wanted, PointerState* state) {
  PointerStates& states = States();
  std::lock_guard<std::mutex> guard(states.lock);
  const auto found = states.byId.find(pointerId);
  if (found == states.byId.end() || (wanted != 0 && found->second.info.pointerType != wanted)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  *state = found->second;
  return true;
}

}  // namespace

BOOL GetPointerType(UINT32 pointerId, POINTER_INPUT_TYPE* type) {
  PointerState state;
  if (type == nullptr || !FindState(pointerId, 0, &state)) return FALSE;
  *type = state.info.pointerType;
  return TRUE;
}

BOOL GetPointerTouchInfo(UINT32 pointerId, POINTER_TOUCH_INFO* info) {
  PointerState state;
  if (info == nullptr || !FindState(pointerId, PT_TOUCH, &state)) return FALSE;
  *info = POINTER_TOUCH_INFO{state.info, state.pressure};
  return TRUE;
}

BOOL GetPointerPenInfo(UINT32 pointerId, POINTER_PEN_INFO* info) {
  PointerState state;
  if (info == nullptr || !FindState(pointerId, PT_PEN, &state)) return FALSE;
  *info = POINTER_PEN_INFO{state.info, state.pressure};
  return TRUE;
}

namespace platform {

bool PostPointerInput(HWND hwnd, UINT message, UINT32 pointerId, WORD flags,
                      POINTER_INPUT_TYPE type, POINT screenPoint, UINT32 pressure) {
  PointerState state;
  state.info.pointerType = type;
  state.info.pointerId = pointerId;
  state.info.hwndTarget = hwnd;
  state.info.ptPixelLocation = screenPoint;
  state.info.ptPixelLocationRaw = screenPoint;
  state.info.dwTime = GetTickCount();
  state.pressure = pressure;
  {
    PointerStates& states = States();
    std::lock_guard<std::mutex> guard(states.lock);
    states.byId[pointerId] = state;
  }
  return PostMessageW(hwnd, message, MAKEWPARAM(static_cast<WORD>(pointerId), flags),
                      MAKELPARAM(screenPoint.x, screenPoint.y)) != FALSE;
}

}  // namespace platform
