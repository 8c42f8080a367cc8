// How a loop's thread waits between tasks. The loop is the pump's delegate: the pump asks it
// to run pending tasks, due delayed tasks and idle work, and sleeps when all three report
// that nothing was done.
#pragma once

#include "base/tick_time.h"

namespace base {

class MessagePump {
 public:
  class Delegate {
   public:
    virtual ~Delegate() = default;
    // Each returns whether it ran a task.
    virtual bool RunPendingTasks() = 0;
    // Sets the next run time (null when none is pending).
    virtual bool RunDueDelayedTasks(TickTime& next_run_time) = 0;
    virtual bool RunIdleTasks() = 0;
  };

  virtual ~MessagePump() = default;

  // Runs until Quit; runs may nest. Loop thread only.
  virtual void Run(Delegate* delegate) = 0;
  // Ends the innermost run once the pump gets back to a check point. Loop thread only.
  virtual void Quit() = 0;
  // Makes a sleeping pump call RunPendingTasks soon. Callable from any thread.
  virtual void WakeForWork() = 0;
  // A new earliest delayed task exists. Loop thread only.
  virtual void WakeAtTime(const TickTime& run_time) = 0;
};

}  // namespace base
