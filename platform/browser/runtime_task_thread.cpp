#include "platform/browser/runtime_task_thread.h"

#include <future>

namespace platform {

RuntimeTaskThread::RuntimeTaskThread() : thread_([this] { Loop(); }) {}

RuntimeTaskThread::~RuntimeTaskThread() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void RuntimeTaskThread::PostAt(Clock::time_point when, std::function<void()> work) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    queue_.emplace(when, std::move(work));
  }
  wake_.notify_one();
}

void RuntimeTaskThread::Run(const std::function<void()>& work) {
  if (IsCurrent()) {
    work();
    return;
  }
  std::promise<void> done;
  std::future<void> ran = done.get_future();
  Post([&work, &done] {
    work();
    done.set_value();
  });
  ran.wait();
}

void RuntimeTaskThread::Loop() {
  std::unique_lock<std::mutex> guard(lock_);
  while (!stopping_) {
    if (queue_.empty()) {
      wake_.wait(guard);
      continue;
    }
    const auto first = queue_.begin();
    if (first->first > Clock::now()) {
      wake_.wait_until(guard, first->first);
      continue;
    }
    std::function<void()> work = std::move(first->second);
    queue_.erase(first);
    guard.unlock();
    work();
    guard.lock();
  }
}

}  // namespace platform
