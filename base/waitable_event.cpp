#include "base/waitable_event.h"

#include <chrono>

namespace base {

void WaitableEvent::Signal() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = true;
  }
  signalled_changed_.notify_one();
}

void WaitableEvent::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  signalled_changed_.wait(lock, [this] { return signalled_; });
  signalled_ = false;
}

bool WaitableEvent::TimedWait(int64_t milliseconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!signalled_changed_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                   [this] { return signalled_; })) {
    return false;
  }
  signalled_ = false;
  return true;
}

}  // namespace base
