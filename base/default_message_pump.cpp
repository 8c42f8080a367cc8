#include "base/default_message_pump.h"

namespace base {

void DefaultMessagePump::Run(Delegate* delegate) {
  bool did_work = delegate->RunPendingTasks();
  while (!quit_) {
    did_work |= delegate->RunDueDelayedTasks(delayed_work_time_);
    if (quit_) break;
    if (!did_work) {
      bool idle_work = delegate->RunIdleTasks();
      if (quit_) break;
      if (!idle_work) {
        if (delayed_work_time_.IsNull()) {
          wake_event_.Wait();
        } else {
          int64_t left_us = (delayed_work_time_ - TickTime::Now()).ToMicroseconds();
          if (left_us > 0) {
            wake_event_.TimedWait((left_us + 999) / 1000);
          } else {
            delayed_work_time_ = TickTime();
          }
        }
      }
    }
    did_work = delegate->RunPendingTasks();
  }
  quit_ = false;
}

}  // namespace base
