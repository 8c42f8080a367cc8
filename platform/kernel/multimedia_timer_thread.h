// The thread behind timeSetEvent: runs each timer's callback at its period.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/win_time.h"

namespace platform {

class MultimediaTimerThread {
 public:
  static MultimediaTimerThread& GetInstance();
  ~MultimediaTimerThread();

  UINT Add(UINT delayMs, LPTIMECALLBACK callback, DWORD_PTR user, bool periodic);
  // False for an unknown id. Waits for a running callback unless called from one.
  bool Remove(UINT id);

 private:
  using Clock = std::chrono::steady_clock;
  struct Timer {
    Clock::time_point due;
    std::chrono::milliseconds period;
    LPTIMECALLBACK callback;
    DWORD_PTR user;
    bool periodic;
  };

  MultimediaTimerThread() = default;
  void Run();

  std::mutex mutex_;  // guards everything below
  std::condition_variable changed_;
  std::map<UINT, Timer> timers_;
  UINT nextId_ = 1;
  UINT runningId_ = 0;  // the timer whose callback runs now, 0 when none
  bool stopping_ = false;
  std::thread thread_;  // started with the first timer
};

}  // namespace platform
