#include "platform/browser/fake/fake_runtime_thread.h"

#include <future>

namespace platform {

FakeRuntimeThread::FakeRuntimeThread() : thread_([this] { Loop(); }) {}

FakeRuntimeThread::~FakeRuntimeThread() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void FakeRuntimeThread::Post(std::function<void()> work) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
}

void FakeRuntimeThread::Run(const std::function<void()>& work) {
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

void FakeRuntimeThread::Loop() {
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock<std::mutex> guard(lock_);
      wake_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    work();
  }
}

}  // namespace platform
