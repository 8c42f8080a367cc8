// The UI thread's pump: serves the thread's window message queue, and owns a message-only
// window through which other threads wake it and through which delayed tasks are timed, so
// that tasks keep running inside modal loops that dispatch messages without the pump.
#pragma once

#include <cstdint>

#include "base/observer_list.h"
#include "base/win_message_pump.h"
#include "platform/windows.h"

namespace base {

class WinUIMessagePump : public WinMessagePump {
 public:
  class UIObserver {
   public:
    virtual ~UIObserver() = default;
    virtual void BeforeMessage(const MSG& message) = 0;
    virtual void AfterMessage(const MSG& message) = 0;
  };

  // Posted to the message window, with the pump as wParam, to wake the pump.
  static constexpr UINT kWakeMessage = WM_USER + 1;
  // The code handed to the message-filter hooks before a message is dispatched.
  static constexpr int kMessageFilterCode = 0x5001;

  // Creates the message window on the calling thread, which then runs the pump.
  WinUIMessagePump();
  ~WinUIMessagePump() override;

  void WakeForWork() override;
  void WakeAtTime(const TickTime& run_time) override;

  void AddUIObserver(UIObserver* observer) { ui_observers_.AddObserver(observer); }
  void RemoveUIObserver(UIObserver* observer) { ui_observers_.RemoveObserver(observer); }

  HWND message_window() const { return message_window_; }

  // The window timer's period for a delay: the system's 10 ms minimum at least, and at most
  // the longest period it takes.
  static UINT TimerElapseFor(int64_t milliseconds);

 protected:
  virtual void BeforeMessage(const MSG& message);
  virtual void AfterMessage(const MSG& message);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  void RunPumpLoop() override;
  void WaitForWork();
  // The wake message came in: let one other message through, then run a task.
  void HandleWakeMessage();
  void HandleTimer();
  // Takes one more message after a wake message and re-arms the wake-up; false when the queue
  // was empty.
  bool ProcessReplacementMessage();
  // Returns whether the message counts as work.
  bool ProcessMessage(const MSG& message);
  UINT_PTR timer_id() const { return reinterpret_cast<UINT_PTR>(this); }

  HWND message_window_ = nullptr;
  ObserverList<UIObserver> ui_observers_;  // loop thread only
};

}  // namespace base
