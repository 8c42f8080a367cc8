// A browser runtime's own thread (Chromium's and the scripted one's): the launcher's browser
// code sees it as the runtime's UI thread and as the page side's thread. It runs posted work
// in order, and delayed work once its time has come.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

class RuntimeTaskThread {
 public:
  using Clock = std::chrono::steady_clock;

  RuntimeTaskThread();
  // Drops work still waiting; work that is running ends first.
  ~RuntimeTaskThread();
  RuntimeTaskThread(const RuntimeTaskThread&) = delete;
  RuntimeTaskThread& operator=(const RuntimeTaskThread&) = delete;

  // Any thread.
  void Post(std::function<void()> work) { PostAt(Clock::now(), std::move(work)); }
  void PostDelayed(Clock::duration delay, std::function<void()> work) {
    PostAt(Clock::now() + delay, std::move(work));
  }
  // Runs the work on the thread and returns once it ran; on the thread itself it runs at once.
  void Run(const std::function<void()>& work);
  bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void PostAt(Clock::time_point when, std::function<void()> work);
  void Loop();

  std::mutex lock_;
  std::condition_variable wake_;
  // By due time, then by order of posting.
  std::multimap<Clock::time_point, std::function<void()>> queue_;  // guarded by lock_
  bool stopping_ = false;                                          // guarded by lock_
  std::thread thread_;
};

}  // namespace platform
