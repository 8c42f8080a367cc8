// The UI thread of a forms test: a framework thread with a UI loop, registered as kThreadUI
// while it runs. The main window ends that loop when it closes, so the thread tells when its
// loop has ended, and work handed to it then reports that it did not run.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "base/framework_thread.h"
#include "base/thread_registry.h"

class FormsUiThread : public base::FrameworkThread {
 public:
  FormsUiThread() : base::FrameworkThread("ui") {
    thread_ = std::thread([this] {
      RunOnCallingThread(kUILoop, nullptr);
      std::lock_guard<std::mutex> hold(mutex_);
      ended_ = true;
      changed_.notify_all();
    });
    std::unique_lock<std::mutex> hold(mutex_);
    changed_.wait(hold, [this] { return started_; });
  }
  ~FormsUiThread() override {
    Stop();
    thread_.join();
  }

  // Runs `work` on the UI thread and returns once it has run there (true), or once the loop
  // has ended without running it (false).
  bool RunOn(std::function<void()> work) {
    auto ran = std::make_shared<bool>(false);
    const bool posted = base::ThreadRegistry::Instance().PostTask(
        base::kThreadUI, [this, ran, work = std::move(work)] {
          work();
          std::lock_guard<std::mutex> hold(mutex_);
          *ran = true;
          changed_.notify_all();
        });
    if (!posted) return false;
    std::unique_lock<std::mutex> hold(mutex_);
    changed_.wait(hold, [&] { return *ran || ended_; });
    return *ran;
  }
  // Waits, with a generous limit, for the loop to end; true when it did.
  bool WaitEnded() {
    std::unique_lock<std::mutex> hold(mutex_);
    return changed_.wait_for(hold, std::chrono::seconds(30), [this] { return ended_; });
  }
  bool ended() {
    std::lock_guard<std::mutex> hold(mutex_);
    return ended_;
  }

 protected:
  void Init() override {
    base::ThreadRegistry::Instance().RegisterThread(base::kThreadUI);
    std::lock_guard<std::mutex> hold(mutex_);
    started_ = true;
    changed_.notify_all();
  }
  void Cleanup() override { base::ThreadRegistry::Instance().UnregisterThread(); }

 private:
  std::mutex mutex_;  // guards the flags below
  std::condition_variable changed_;
  bool started_ = false;
  bool ended_ = false;
  std::thread thread_;
};
