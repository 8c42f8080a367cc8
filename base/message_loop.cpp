#include "base/message_loop.h"

#include <algorithm>

#include "base/default_message_pump.h"
#include "base/message_loop_proxy.h"

namespace base {
namespace {

thread_local MessageLoop* current_loop = nullptr;

// Passes through destruction passes until destroying tasks stops producing new ones.
constexpr int kMaxDeletionPasses = 100;

bool RunsLater(const QueuedTask& a, const QueuedTask& b) { return a.RunsAfter(b); }

}  // namespace

MessageLoop::MessageLoop() : MessageLoop(kDefaultLoop, std::make_shared<DefaultMessagePump>()) {}

MessageLoop::MessageLoop(Type type, std::shared_ptr<MessagePump> pump)
    : type_(type), pump_(std::move(pump)), proxy_(MessageLoopProxy::Create(this)) {
  current_loop = this;
}

MessageLoop::~MessageLoop() {
  for (int pass = 0; pass < kMaxDeletionPasses; ++pass) {
    DeletePendingTasks();
    TakeIncomingTasks();
    if (!DeletePendingTasks()) break;
  }
  destruction_observers_.Notify([](DestructionObserver& observer) { observer.OnLoopDestroying(); });
  proxy_->OnLoopDestroyed();
  proxy_.reset();
  if (current_loop == this) current_loop = nullptr;
}

MessageLoop* MessageLoop::CurrentLoop() { return current_loop; }

void MessageLoop::PostTask(TaskClosure task) {
  PostQueued(std::move(task), TimeDelta(), true, false);
}

void MessageLoop::PostDelayedTask(TaskClosure task, TimeDelta delay) {
  PostQueued(std::move(task), delay, true, true);
}

void MessageLoop::PostOuterLoopTask(TaskClosure task) {
  PostQueued(std::move(task), TimeDelta(), false, false);
}

void MessageLoop::PostOuterLoopDelayedTask(TaskClosure task, TimeDelta delay) {
  PostQueued(std::move(task), delay, false, true);
}

void MessageLoop::PostQueued(TaskClosure task, TimeDelta delay, bool nestable, bool delayed) {
  QueuedTask queued;
  if (delayed) queued.run_time = TickTime::Now() + delay;
  queued.nestable = nestable;
  queued.closure = std::move(task);
  EnqueueIncomingTask(std::move(queued));
}

void MessageLoop::EnqueueIncomingTask(QueuedTask task) {
  std::shared_ptr<MessagePump> pump_to_wake;
  {
    std::lock_guard<std::mutex> lock(incoming_lock_);
    bool was_empty = incoming_queue_.empty();
    incoming_queue_.push_back(std::move(task));
    if (was_empty) pump_to_wake = pump_;
  }
  if (pump_to_wake) pump_to_wake->WakeForWork();
}

void MessageLoop::Run(WinMessagePump::Dispatcher* dispatcher) {
  LoopRunState state;
  state.depth = run_state_ != nullptr ? run_state_->depth + 1 : 1;
  state.dispatcher = dispatcher;
  state.previous = run_state_;
  run_state_ = &state;
  struct Unlink {
    MessageLoop* loop;
    ~Unlink() { loop->run_state_ = loop->run_state_->previous; }
  } unlink{this};
  RunPump();
}

void MessageLoop::Quit() {
  if (run_state_ != nullptr) run_state_->quit_received = true;
}

void MessageLoop::RunPump() {
  if (run_state_->dispatcher != nullptr && type_ == kUILoop) {
    if (auto* pump = dynamic_cast<WinMessagePump*>(pump_.get())) {
      pump->RunWithDispatcher(this, run_state_->dispatcher);
      return;
    }
  }
  pump_->Run(this);
}

void MessageLoop::TakeIncomingTasks() {
  if (!work_queue_.empty()) return;
  std::lock_guard<std::mutex> lock(incoming_lock_);
  if (!incoming_queue_.empty()) work_queue_.swap(incoming_queue_);
}

void MessageLoop::AddToDelayedQueue(QueuedTask task) {
  task.sequence_number = next_sequence_number_++;
  delayed_queue_.push_back(std::move(task));
  std::push_heap(delayed_queue_.begin(), delayed_queue_.end(), RunsLater);
}

QueuedTask MessageLoop::PopDelayedTask() {
  std::pop_heap(delayed_queue_.begin(), delayed_queue_.end(), RunsLater);
  QueuedTask task = std::move(delayed_queue_.back());
  delayed_queue_.pop_back();
  return task;
}

bool MessageLoop::RunsNow(const QueuedTask& task) const {
  return task.nestable || run_state_->depth == 1;
}

bool MessageLoop::RunPendingTasks() {
  if (!nestable_tasks_allowed_) return false;
  TakeIncomingTasks();
  while (!work_queue_.empty()) {
    QueuedTask task = std::move(work_queue_.front());
    work_queue_.pop_front();
    if (!task.run_time.IsNull()) {
      TickTime run_time = task.run_time;
      AddToDelayedQueue(std::move(task));
      if (delayed_queue_.front().sequence_number == next_sequence_number_ - 1) {
        pump_->WakeAtTime(run_time);
      }
    } else if (RunsNow(task)) {
      RunTask(std::move(task));
      return true;
    } else {
      deferred_queue_.push_back(std::move(task));
    }
    TakeIncomingTasks();
  }
  return false;
}

bool MessageLoop::RunDueDelayedTasks(TickTime& next_run_time) {
  if (!nestable_tasks_allowed_ || delayed_queue_.empty()) {
    recent_time_ = TickTime();
    next_run_time = TickTime();
    return false;
  }
  TickTime earliest = delayed_queue_.front().run_time;
  if (recent_time_ < earliest) {
    recent_time_ = TickTime::Now();
    if (recent_time_ < earliest) {
      next_run_time = earliest;
      return false;
    }
  }
  QueuedTask task = PopDelayedTask();
  if (!delayed_queue_.empty()) next_run_time = delayed_queue_.front().run_time;
  if (RunsNow(task)) {
    RunTask(std::move(task));
    return true;
  }
  deferred_queue_.push_back(std::move(task));
  return false;
}

bool MessageLoop::RunIdleTasks() {
  if (run_state_->depth == 1 && !deferred_queue_.empty()) {
    QueuedTask task = std::move(deferred_queue_.front());
    deferred_queue_.pop_front();
    RunTask(std::move(task));
    return true;
  }
  if (run_state_->quit_received) pump_->Quit();
  return false;
}

void MessageLoop::RunTask(QueuedTask task) {
  nestable_tasks_allowed_ = false;
  task_observers_.Notify([](TaskObserver& observer) { observer.BeforeTask(); });
  if (task.closure) task.closure();
  task_observers_.Notify([](TaskObserver& observer) { observer.AfterTask(); });
  nestable_tasks_allowed_ = true;
}

bool MessageLoop::DeletePendingTasks() {
  while (!work_queue_.empty()) {
    QueuedTask task = std::move(work_queue_.front());
    work_queue_.pop_front();
    if (!task.run_time.IsNull()) AddToDelayedQueue(std::move(task));
  }
  while (!deferred_queue_.empty()) {
    QueuedTask task = std::move(deferred_queue_.front());
    deferred_queue_.pop_front();
  }
  bool found_delayed = !delayed_queue_.empty();
  while (!delayed_queue_.empty()) PopDelayedTask();
  return found_delayed;
}

}  // namespace base
