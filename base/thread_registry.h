// The process-wide map from small thread ids to framework threads, through which any code
// posts to the UI or worker thread without holding a pointer to it.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "base/task_closure.h"
#include "base/thread_local_record.h"
#include "base/time_delta.h"
#include "base/weak_callback.h"

namespace base {

class FrameworkThread;
class MessageLoopProxy;

enum : int { kThreadUI = 0, kThreadWorker = 1 };

class ThreadRegistry {
 public:
  static ThreadRegistry& Instance();

  // The calling framework thread's record, or null on other threads.
  static ThreadLocalRecord* CurrentRecord();
  // The id the calling thread is registered under; -1 when none.
  static int CurrentRegisteredId();

  // On the thread being registered. False for negative ids, callers that are not framework
  // threads and ids held by another thread; the same thread under the same id again only
  // counts up.
  bool RegisterThread(int id);
  // On the registered thread; the registration ends when the count reaches 0.
  bool UnregisterThread();

  // Empty when no thread with a loop is registered under the id.
  std::shared_ptr<MessageLoopProxy> GetMessageLoopProxy(int id);

  // False, dropping the task unrun, when no thread with a loop is registered under the id.
  bool PostTask(int id, TaskClosure task);
  bool PostDelayedTask(int id, TaskClosure task, TimeDelta delay);

  // Runs the task one delay after the call and again one delay after each run ended, count
  // times in all (-1: without end), until the task's weak owner is gone. Other counts below 1
  // post nothing.
  void PostRepeatedTask(int id, const WeakCallback<TaskClosure>& task, TimeDelta delay, int count);

 private:
  friend class FrameworkThread;

  ThreadRegistry() = default;

  static void SetCurrentRecord(ThreadLocalRecord* record);

  std::mutex lock_;
  std::map<int, FrameworkThread*> threads_;  // guarded by lock_
};

}  // namespace base
