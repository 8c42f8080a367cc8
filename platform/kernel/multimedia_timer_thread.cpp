/*
 * Runs timer callbacks on one thread, started by the first Add. Run picks the earliest timer,
 * sleeps until it is due or the set changes, and calls back with the mutex released. One condition
 * variable serves both directions: it wakes the thread for changes and wakes Remove when a
 * callback ends.
 */
#include "platform/kernel/multimedia_timer_thread.h"

namespace platform {

MultimediaTimerThread& MultimediaTimerThread::GetInstance() {
  static MultimediaTimerThread instance;
  return instance;
}

MultimediaTimerThread::~MultimediaTimerThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Notified and joined outside the lock, because the thread needs the mutex to leave its wait.
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

UINT MultimediaTimerThread::Add(UINT delayMs, LPTIMECALLBACK callback, DWORD_PTR user,
                                bool periodic) {
  std::lock_guard lock(mutex_);
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  const UINT id = nextId_++;
  // After a wrap 0 is skipped, since it stands for no running timer.
  if (nextId_ == 0) nextId_ = 1;
  const std::chrono::milliseconds period(delayMs);
  timers_[id] = Timer{Clock::now() + period, period, callback, user, periodic};
  changed_.notify_all();
  return id;
}

bool MultimediaTimerThread::Remove(UINT id) {
  std::unique_lock lock(mutex_);
  if (timers_.erase(id) == 0) return false;
  // A callback that removes its own timer would otherwise wait for itself forever.
  if (std::this_thread::get_id() != thread_.get_id()) {
    changed_.wait(lock, [&] { return runningId_ != id; });
  }
  changed_.notify_all();
  return true;
}

void MultimediaTimerThread::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (timers_.empty()) {
      changed_.wait(lock);
      continue;
    }
    auto next = timers_.begin();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->second.due < next->second.due) next = it;
    }
    if (Clock::now() < next->second.due) {
      const Clock::time_point due = next->second.due;  // the entry may go while waiting
      changed_.wait_until(lock, due);
      continue;
    }
    const UINT id = next->first;
    // Copied because the entry may be removed while the callback runs unlocked.
    Timer timer = next->second;
    if (timer.periodic) {
      // Counted from the due time, not from now, so delays do not add up. With a 10 ms period due
      // at 100 and a callback lasting until 125, the runs for 110 and 120 follow at once.
      next->second.due += timer.period;
    } else {
      timers_.erase(next);
    }
    runningId_ = id;
    // Released so that the callback can itself call Add or Remove.
    lock.unlock();
    timer.callback(id, 0, timer.user, 0, 0);
    lock.lock();
    runningId_ = 0;
    changed_.notify_all();
  }
}

}  // namespace platform
