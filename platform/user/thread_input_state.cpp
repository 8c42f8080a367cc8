/*
 * Keeps the input state in one object per thread and the foreground window in an atomic shared by
 * all.
 */
#include "platform/user/thread_input_state.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<HWND> foreground{nullptr};
}

ThreadInputState& ThreadInputState::Current() {
  thread_local ThreadInputState state;
  return state;
}

HWND ForegroundWindow() { return foreground.load(); }
void SetForegroundWindowValue(HWND hwnd) { foreground.store(hwnd); }

}  // namespace platform
