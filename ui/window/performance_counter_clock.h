// The timer manager's clock in the running program: the system's performance counter.
#pragma once

#include "ui/window/timer_clock.h"

namespace ui {

class PerformanceCounterClock : public TimerClock {
 public:
  int64_t Frequency() const override;
  int64_t Now() const override;
};

}  // namespace ui
