// An auto-reset event: Signal wakes one waiter, or the next one to wait, and the event resets
// as that waiter returns.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace base {

class WaitableEvent {
 public:
  void Signal();
  void Wait();
  // Waits at most the given number of milliseconds; true when the event was signalled.
  bool TimedWait(int64_t milliseconds);

 private:
  std::mutex mutex_;
  std::condition_variable signalled_changed_;
  bool signalled_ = false;  // guarded by mutex_
};

}  // namespace base
