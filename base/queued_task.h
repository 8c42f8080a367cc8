// One entry of a message loop's queues.
#pragma once

#include "base/task_closure.h"
#include "base/tick_time.h"

namespace base {

struct QueuedTask {
  TickTime run_time;        // null for a task that is due at once
  int sequence_number = 0;  // set when the task enters the delayed queue
  bool nestable = true;     // false for tasks that run only in the outermost run
  TaskClosure closure;

  // Heap order of the delayed queue: the task that should run later compares greater, so a
  // max-heap on this order has the earliest run time (then the earliest entry) on top.
  bool RunsAfter(const QueuedTask& other) const {
    if (run_time != other.run_time) return run_time > other.run_time;
    return sequence_number > other.sequence_number;
  }
};

}  // namespace base
