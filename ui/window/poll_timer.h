// The periodic timer that makes the timer manager poll.
#pragma once

#include <cstdint>

namespace ui {

class PollTimer {
 public:
  virtual ~PollTimer() = default;
  // Starts a timer that polls every periodMs; its id, 0 when the system refuses it.
  virtual uint32_t Start(uint32_t periodMs) = 0;
  // Stops the timer with this id.
  virtual void Kill(uint32_t id) = 0;
};

}  // namespace ui
