#include "base/win_ui_message_pump.h"

#include <algorithm>

namespace base {
namespace {

constexpr wchar_t kWindowClassName[] = L"VozidizMessagePumpWindow";

}  // namespace

WinUIMessagePump::WinUIMessagePump() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = &WindowProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = kWindowClassName;
  RegisterClassExW(&window_class);  // fails harmlessly when another UI pump registered it
  message_window_ = CreateWindowExW(0, kWindowClassName, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE,
                                    nullptr, instance, nullptr);
  // The window finds its pump here rather than trusting the pointer in a message: messages
  // can be posted to a window from other processes.
  SetWindowLongPtrW(message_window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

WinUIMessagePump::~WinUIMessagePump() {
  KillTimer(message_window_, timer_id());
  SetWindowLongPtrW(message_window_, GWLP_USERDATA, 0);
  DestroyWindow(message_window_);
  UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr));
}

void WinUIMessagePump::WakeForWork() {
  if (have_work_.exchange(1) != 0) return;
  if (!PostMessageW(message_window_, kWakeMessage, reinterpret_cast<WPARAM>(this), 0)) {
    have_work_.exchange(0);  // nothing is outstanding, so the next request may post again
  }
}

UINT WinUIMessagePump::TimerElapseFor(int64_t milliseconds) {
  return static_cast<UINT>(
      std::clamp<int64_t>(milliseconds, USER_TIMER_MINIMUM, kMaxWaitMilliseconds));
}

void WinUIMessagePump::WakeAtTime(const TickTime& run_time) {
  delayed_work_time_ = run_time;
  SetTimer(message_window_, timer_id(), TimerElapseFor(MillisecondsToDelayedWork()), nullptr);
}

LRESULT CALLBACK WinUIMessagePump::WindowProc(HWND hwnd, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
  auto* pump = reinterpret_cast<WinUIMessagePump*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (pump != nullptr && wparam == reinterpret_cast<WPARAM>(pump)) {
    if (message == WM_TIMER) pump->HandleTimer();
    if (message == kWakeMessage) pump->HandleWakeMessage();
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void WinUIMessagePump::HandleTimer() {
  KillTimer(message_window_, timer_id());
  if (state_ == nullptr) return;
  state_->delegate->RunDueDelayedTasks(delayed_work_time_);
  if (!delayed_work_time_.IsNull()) WakeAtTime(delayed_work_time_);
}

void WinUIMessagePump::HandleWakeMessage() {
  if (state_ == nullptr) {
    have_work_.exchange(0);
    return;
  }
  ProcessReplacementMessage();
  if (state_->delegate->RunPendingTasks()) WakeForWork();
}

void WinUIMessagePump::RunPumpLoop() {
  while (!state_->should_quit) {
    bool sent_waiting = (HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) != 0;
    MSG message;
    bool more_work = PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)
                         ? ProcessMessage(message)
                         : sent_waiting;  // the peek has served the sent messages
    if (state_->should_quit) break;
    more_work |= state_->delegate->RunPendingTasks();
    if (state_->should_quit) break;
    more_work |= state_->delegate->RunDueDelayedTasks(delayed_work_time_);
    if (more_work && delayed_work_time_.IsNull()) KillTimer(message_window_, timer_id());
    if (state_->should_quit || more_work) continue;
    bool idle_work = state_->delegate->RunIdleTasks();
    if (state_->should_quit || idle_work) continue;
    WaitForWork();
  }
}

void WinUIMessagePump::WaitForWork() {
  int64_t delay = MillisecondsToDelayedWork();
  DWORD timeout = delay < 0 ? INFINITE : static_cast<DWORD>(std::min(delay, kMaxWaitMilliseconds));
  DWORD result = MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  if (result != WAIT_OBJECT_0) return;
  // Input is said to be there; when it is mouse input that no peek can see, wait for a new
  // message instead of spinning.
  MSG message;
  bool mouse_queued = (HIWORD(GetQueueStatus(QS_MOUSE)) & QS_MOUSE) != 0;
  if (mouse_queued &&
      !PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_XBUTTONDBLCLK, PM_NOREMOVE)) {
    WaitMessage();
  }
}

bool WinUIMessagePump::ProcessReplacementMessage() {
  MSG message;
  bool have_message = PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  have_work_.exchange(0);
  if (!have_message) return false;
  WakeForWork();
  return ProcessMessage(message);
}

bool WinUIMessagePump::ProcessMessage(const MSG& message) {
  if (message.message == WM_QUIT) {
    state_->should_quit = true;
    PostQuitMessage(static_cast<int>(message.wParam));  // ends every enclosing run too
    return false;
  }
  if (message.message == kWakeMessage && message.hwnd == message_window_) {
    return ProcessReplacementMessage();
  }
  MSG filtered = message;
  if (CallMsgFilterW(&filtered, kMessageFilterCode)) return true;
  BeforeMessage(message);
  if (state_->dispatcher != nullptr) {
    if (!state_->dispatcher->Dispatch(message)) state_->should_quit = true;
  } else {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  AfterMessage(message);
  return true;
}

void WinUIMessagePump::BeforeMessage(const MSG& message) {
  ui_observers_.Notify([&](UIObserver& observer) { observer.BeforeMessage(message); });
}

void WinUIMessagePump::AfterMessage(const MSG& message) {
  ui_observers_.Notify([&](UIObserver& observer) { observer.AfterMessage(message); });
}

}  // namespace base
