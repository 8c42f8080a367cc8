// The UI framework's short timers: animation steps, delayed closes and checks, animated
// images. Every timer is a closure guarded by its owner's weak flag, so destroying the owner
// (or revoking its flag) cancels it. The timers wait in one heap ordered by due time; a single
// periodic poll timer runs them on the UI thread, at 16 ms while something is due within a
// second and at a long period while the earliest timer is further away.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/task_closure.h"
#include "base/weak_callback.h"
#include "platform/win_message.h"
#include "ui/window/timer_entry.h"

namespace ui {

class PollTimer;
class TimerClock;

// Posted to the manager's message window by its poll timer; wParam and lParam are 0.
constexpr UINT UIMSG_TIMER_POLL = WM_USER + 9999;

class TimerManager {
 public:
  // The process's manager, made on the first call with the performance counter and a
  // multimedia poll timer. The first call is made on the UI thread, which thereby runs every
  // timer of the process.
  static TimerManager& GetInstance();

  // A manager over the given clock and poll timer (tests pass their own and call Poll).
  TimerManager(std::unique_ptr<TimerClock> clock, std::unique_ptr<PollTimer> pollTimer);
  ~TimerManager();
  TimerManager(const TimerManager&) = delete;
  TimerManager& operator=(const TimerManager&) = delete;

  // Runs `callback` delayMs from now, repeatCount times in all (-1: until the flag expires),
  // while `weakFlag` lives. Always true. UI thread.
  bool AddTimer(const std::weak_ptr<base::WeakFlag>& weakFlag, const base::TaskClosure& callback,
                uint32_t delayMs, int repeatCount);

  // Runs the timers that are due and sets the poll timer's pace for the next one. UI thread.
  void Poll();

 private:
  void Push(TimerEntry entry);
  TimerEntry PopEarliest();
  // Replaces the running poll timer by one with the given period.
  void RestartPollTimer(uint32_t periodMs);
  void StopPollTimer();

  std::vector<TimerEntry> entries_;  // min-heap on dueTime; UI thread only
  std::unique_ptr<TimerClock> clock_;
  std::unique_ptr<PollTimer> pollTimer_;
  const int64_t frequency_;  // counter ticks per second, read once
  bool fastMode_ = true;     // the poll timer runs at the 16 ms period
  uint32_t timerId_ = 0;     // the running poll timer; 0 when none runs
};

}  // namespace ui
