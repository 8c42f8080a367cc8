// The task queue of one thread. Any thread may post; the tasks run one at a time on the
// loop's own thread, and the loop's pump decides how the thread sleeps in between. Other
// threads post through the loop's MessageLoopProxy, which outlives the loop.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "base/loop_run_state.h"
#include "base/message_pump.h"
#include "base/observer_list.h"
#include "base/queued_task.h"
#include "base/task_closure.h"
#include "base/time_delta.h"

namespace base {

class MessageLoopProxy;

class MessageLoop : public MessagePump::Delegate {
 public:
  enum Type { kDefaultLoop = 0, kUILoop = 1, kIOLoop = 2 };

  class TaskObserver {
   public:
    virtual ~TaskObserver() = default;
    virtual void BeforeTask() = 0;
    virtual void AfterTask() = 0;
  };

  class DestructionObserver {
   public:
    virtual ~DestructionObserver() = default;
    virtual void OnLoopDestroying() = 0;
  };

  // A loop with an event pump. Construct it on the thread that will run it: it becomes that
  // thread's current loop.
  MessageLoop();
  MessageLoop(const MessageLoop&) = delete;
  MessageLoop& operator=(const MessageLoop&) = delete;
  // Destroys every pending task unrun, then tells the proxy that the loop is gone. On the
  // loop's thread, after its last run returned.
  ~MessageLoop() override;

  // The calling thread's loop, or null.
  static MessageLoop* CurrentLoop();

  int type() const { return type_; }

  // Any thread. The outer-loop variants post tasks that never run inside a nested run.
  void PostTask(TaskClosure task);
  void PostDelayedTask(TaskClosure task, TimeDelta delay);
  void PostOuterLoopTask(TaskClosure task);
  void PostOuterLoopDelayedTask(TaskClosure task, TimeDelta delay);
  // The single entry into the incoming queue; wakes the pump for the first task of a batch.
  virtual void EnqueueIncomingTask(QueuedTask task);

  // Runs the loop until its run is quit: links a new run state over the current one (a nested
  // run when the loop already runs), runs the pump, and unlinks it. Loop thread only.
  void Run(WinMessagePump::Dispatcher* dispatcher = nullptr);
  // Ends the current run once the loop is idle; the tasks that are due still run first.
  void Quit();
  // Runs the pump under the current run state (which Run has linked).
  void RunPump();

  LoopRunState* current_run_state() const { return run_state_; }
  MessagePump* pump() const { return pump_.get(); }
  // The shared handle through which any thread posts to this loop.
  std::shared_ptr<MessageLoopProxy> proxy() const { return proxy_; }

  void AddTaskObserver(TaskObserver* observer) { task_observers_.AddObserver(observer); }
  void RemoveTaskObserver(TaskObserver* observer) { task_observers_.RemoveObserver(observer); }
  void AddDestructionObserver(DestructionObserver* observer) {
    destruction_observers_.AddObserver(observer);
  }
  void RemoveDestructionObserver(DestructionObserver* observer) {
    destruction_observers_.RemoveObserver(observer);
  }

  // The pump's delegate; loop thread only. Each runs at most one task.
  bool RunPendingTasks() override;
  bool RunDueDelayedTasks(TickTime& next_run_time) override;
  bool RunIdleTasks() override;

 protected:
  MessageLoop(Type type, std::shared_ptr<MessagePump> pump);

 private:
  using TaskQueue = std::deque<QueuedTask>;

  void PostQueued(TaskClosure task, TimeDelta delay, bool nestable, bool delayed);
  void TakeIncomingTasks();
  void AddToDelayedQueue(QueuedTask task);
  QueuedTask PopDelayedTask();
  bool RunsNow(const QueuedTask& task) const;
  void RunTask(QueuedTask task);
  // Destroys the work, deferred and delayed tasks unrun; true when delayed tasks were found.
  bool DeletePendingTasks();

  const Type type_;
  LoopRunState* run_state_ = nullptr;
  std::shared_ptr<MessagePump> pump_;
  bool nestable_tasks_allowed_ = true;

  std::mutex incoming_lock_;
  TaskQueue incoming_queue_;  // guarded by incoming_lock_; the only part other threads touch

  // Loop thread only from here on.
  TaskQueue work_queue_;
  TaskQueue deferred_queue_;               // outer-loop tasks that came due inside a nested run
  std::vector<QueuedTask> delayed_queue_;  // heap, earliest run time on top
  int next_sequence_number_ = 0;
  TickTime recent_time_;  // cached clock reading; null when not cached
  ObserverList<TaskObserver> task_observers_;
  ObserverList<DestructionObserver> destruction_observers_;

  std::shared_ptr<MessageLoopProxy> proxy_;
};

}  // namespace base
