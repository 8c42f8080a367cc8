// The scripted runtime's own thread: it runs posted work in order, as a runtime's UI thread
// does, and lets a caller wait until a piece of work has run.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class FakeRuntimeThread {
 public:
  FakeRuntimeThread();
  ~FakeRuntimeThread();
  FakeRuntimeThread(const FakeRuntimeThread&) = delete;
  FakeRuntimeThread& operator=(const FakeRuntimeThread&) = delete;

  // Any thread.
  void Post(std::function<void()> work);
  // Runs the work on the thread and returns once it has run, with everything posted before.
  // Not on the thread itself, where it runs the work at once.
  void Run(const std::function<void()>& work);
  bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void Loop();

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;  // guarded by lock_
  bool stopping_ = false;                    // guarded by lock_
  std::thread thread_;
};

}  // namespace platform
