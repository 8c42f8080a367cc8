// The time source of the timer manager: a counter and its frequency.
#pragma once

#include <cstdint>

namespace ui {

class TimerClock {
 public:
  virtual ~TimerClock() = default;
  // Counter ticks per second.
  virtual int64_t Frequency() const = 0;
  // The counter's current value.
  virtual int64_t Now() const = 0;
};

}  // namespace ui
