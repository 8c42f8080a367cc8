#include "base/message_loop_proxy.h"

#include <utility>

#include "base/message_loop.h"

namespace base {

std::shared_ptr<MessageLoopProxy> MessageLoopProxy::Create(MessageLoop* loop) {
  return std::shared_ptr<MessageLoopProxy>(
      new MessageLoopProxy(loop), [](MessageLoopProxy* proxy) { proxy->DeleteOnLoopThread(); });
}

template <typename Post>
bool MessageLoopProxy::PostToLoop(Post post) {
  std::lock_guard<std::mutex> lock(lock_);
  if (loop_ == nullptr) return false;
  post(*loop_);
  return true;
}

bool MessageLoopProxy::PostTask(TaskClosure task) {
  return PostToLoop([&](MessageLoop& loop) { loop.PostTask(std::move(task)); });
}

bool MessageLoopProxy::PostDelayedTask(TaskClosure task, TimeDelta delay) {
  if (delay.IsZero()) return PostTask(std::move(task));
  return PostToLoop([&](MessageLoop& loop) { loop.PostDelayedTask(std::move(task), delay); });
}

bool MessageLoopProxy::PostOuterLoopTask(TaskClosure task) {
  return PostToLoop([&](MessageLoop& loop) { loop.PostOuterLoopTask(std::move(task)); });
}

bool MessageLoopProxy::PostOuterLoopDelayedTask(TaskClosure task, TimeDelta delay) {
  if (delay.IsZero()) return PostOuterLoopTask(std::move(task));
  return PostToLoop(
      [&](MessageLoop& loop) { loop.PostOuterLoopDelayedTask(std::move(task), delay); });
}

bool MessageLoopProxy::RunsOnCurrentThread() {
  std::lock_guard<std::mutex> lock(lock_);
  return loop_ != nullptr && loop_ == MessageLoop::CurrentLoop();
}

void MessageLoopProxy::OnLoopDestroyed() {
  std::lock_guard<std::mutex> lock(lock_);
  loop_ = nullptr;
}

void MessageLoopProxy::DeleteOnLoopThread() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (loop_ != nullptr && loop_ != MessageLoop::CurrentLoop()) {
      // The task owns the proxy: whether it runs or the loop destroys it unrun, the proxy is
      // deleted on the loop's thread, and only after this thread has let go of the lock.
      std::shared_ptr<MessageLoopProxy> owner(this, [](MessageLoopProxy* proxy) {
        { std::lock_guard<std::mutex> wait_for_poster(proxy->lock_); }
        delete proxy;
      });
      QueuedTask task;
      task.nestable = false;
      task.closure = [owner = std::move(owner)] {};
      loop_->EnqueueIncomingTask(std::move(task));
      return;
    }
  }
  delete this;
}

}  // namespace base
