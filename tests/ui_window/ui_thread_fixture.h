// A UI thread for framework tests: a framework thread with a UI message loop, registered as
// kThreadUI while it runs, and a way to run work there and wait for it. `atLoopEnd`, when
// given, runs on the thread as its loop ends.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <utility>

#include "base/framework_thread.h"
#include "base/thread_registry.h"

class UiTestThread : public base::FrameworkThread {
 public:
  explicit UiTestThread(std::function<void()> atLoopEnd = {})
      : base::FrameworkThread("ui"), atLoopEnd_(std::move(atLoopEnd)) {
    std::future<void> ready = ready_.get_future();
    thread_ = std::thread([this] { RunOnCallingThread(kUILoop, nullptr); });
    ready.wait();
  }
  ~UiTestThread() override {
    Stop();
    thread_.join();
  }

  // Runs `work` on the UI thread and returns once it has run there.
  void RunOn(std::function<void()> work) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    ASSERT_TRUE(base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [&work, &done] {
      work();
      done.set_value();
    }));
    finished.wait();
  }

  uint32_t id() const { return id_; }

 protected:
  void Init() override {
    base::ThreadRegistry::Instance().RegisterThread(base::kThreadUI);
    id_ = CurrentThreadId();
    ready_.set_value();
  }
  void Cleanup() override {
    if (atLoopEnd_) atLoopEnd_();
    base::ThreadRegistry::Instance().UnregisterThread();
  }

 private:
  const std::function<void()> atLoopEnd_;
  std::promise<void> ready_;
  std::thread thread_;
  uint32_t id_ = 0;
};

// Waits for a future with a generous limit, so that a fault fails the test instead of hanging.
template <typename T>
bool Arrives(std::future<T>& future) {
  return future.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
}
