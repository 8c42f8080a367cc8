// The message queues of the process's threads, by thread id. A thread's queue is made on
// its first use of the window layer and closed when the thread ends (its windows go too).
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/user/message_queue.h"

namespace platform {

class QueueRegistry {
 public:
  static QueueRegistry& GetInstance();

  // The calling thread's queue, made on first use.
  std::shared_ptr<MessageQueue> Current();
  // Null when the thread has no queue (never used the layer, or ended).
  std::shared_ptr<MessageQueue> ForThread(DWORD threadId);

 private:
  friend class CurrentQueueHolder;
  void Remove(DWORD threadId);

  std::mutex mutex_;  // guards queues_
  std::map<DWORD, std::shared_ptr<MessageQueue>> queues_;
};

}  // namespace platform
