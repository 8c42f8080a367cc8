// One pending timer of the timer manager.
#pragma once

#include <cstdint>
#include <memory>

#include "base/task_closure.h"
#include "base/weak_callback.h"

namespace ui {

struct TimerEntry {
  base::TaskClosure callback;
  int64_t interval = 0;  // counter ticks between runs
  // -1 repeats without end; a positive count is the runs left, the next one included.
  int repeatCount = 0;
  int64_t dueTime = 0;  // counter value at which the entry next runs
  std::weak_ptr<base::WeakFlag> weakFlag;
};

}  // namespace ui
