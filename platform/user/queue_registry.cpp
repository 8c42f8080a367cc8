/*
 * Gives each thread its message queue through a thread-local holder, and lists the queues by
 * thread id so that other threads can reach them. Current fills both places on first use, and the
 * holder's destructor clears both at thread exit. A queue outlives its thread for as long as
 * somebody still holds the shared pointer.
 */
#include "platform/user/queue_registry.h"

#include "platform/backend/display_backend.h"
#include "platform/user/input_composition.h"
#include "platform/user/window_table.h"
#include "platform/win_process.h"

namespace platform {

// Lives in thread-local storage; its destruction at thread exit retires the queue.
class CurrentQueueHolder {
 public:
  ~CurrentQueueHolder() {
    if (!queue) return;
    const DWORD threadId = queue->threadId();
    for (HWND hwnd : WindowTable::GetInstance().RemoveThreadWindows(threadId)) {
      ActiveDisplayBackend().WindowDestroyed(hwnd);
      InputComposition::GetInstance().Forget(hwnd);
    }
    queue->Close();
    QueueRegistry::GetInstance().Remove(threadId);
    queue.reset();
  }
  std::shared_ptr<MessageQueue> queue;
};

namespace {
thread_local CurrentQueueHolder currentQueue;
}

QueueRegistry& QueueRegistry::GetInstance() {
  // Never destroyed: queues of threads still running at exit may reach it.
  static auto* instance = new QueueRegistry;
  return *instance;
}

std::shared_ptr<MessageQueue> QueueRegistry::Current() {
  // Only the thread itself sets its holder, so this check needs no lock.
  if (!currentQueue.queue) {
    auto queue = std::make_shared<MessageQueue>(GetCurrentThreadId());
    std::lock_guard lock(mutex_);
    queues_[queue->threadId()] = queue;
    currentQueue.queue = queue;
  }
  return currentQueue.queue;
}

std::shared_ptr<MessageQueue> QueueRegistry::ForThread(DWORD threadId) {
  std::lock_guard lock(mutex_);
  const auto it = queues_.find(threadId);
  // The pointer is copied under the lock, so the caller's queue stays valid even if its thread
  // ends right after.
  return it == queues_.end() ? nullptr : it->second;
}

void QueueRegistry::Remove(DWORD threadId) {
  std::lock_guard lock(mutex_);
  queues_.erase(threadId);
}

}  // namespace platform
