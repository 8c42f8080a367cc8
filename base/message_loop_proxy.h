// The thread-safe handle through which any thread posts to a message loop. It outlives the
// loop and refuses every post once the loop is gone.
#pragma once

#include <memory>
#include <mutex>

#include "base/support_weak_callback.h"
#include "base/task_closure.h"
#include "base/time_delta.h"

namespace base {

class MessageLoop;

class MessageLoopProxy : public SupportWeakCallback {
 public:
  MessageLoopProxy(const MessageLoopProxy&) = delete;
  MessageLoopProxy& operator=(const MessageLoopProxy&) = delete;

  // Any thread. False, dropping the task unrun, once the loop is gone. A zero delay posts at
  // once.
  virtual bool PostTask(TaskClosure task);
  virtual bool PostDelayedTask(TaskClosure task, TimeDelta delay);
  virtual bool PostOuterLoopTask(TaskClosure task);
  virtual bool PostOuterLoopDelayedTask(TaskClosure task, TimeDelta delay);
  // True on the loop's own thread while the loop lives.
  virtual bool RunsOnCurrentThread();

 protected:
  ~MessageLoopProxy() override = default;

 private:
  friend class MessageLoop;

  explicit MessageLoopProxy(MessageLoop* loop) : loop_(loop) {}

  // The loop's shared handle: when the last reference goes, the proxy is deleted on the
  // loop's thread while the loop lives, and at once after that.
  static std::shared_ptr<MessageLoopProxy> Create(MessageLoop* loop);
  virtual void OnLoopDestroyed();
  virtual void DeleteOnLoopThread();

  template <typename Post>
  bool PostToLoop(Post post);

  std::mutex lock_;              // taken before the loop's incoming lock, never after
  MessageLoop* loop_ = nullptr;  // guarded by lock_; null once the loop is gone
};

}  // namespace base
