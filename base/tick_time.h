// The base library's clock: microseconds since an arbitrary origin, never decreasing. Every
// delay and every run time of a delayed task is measured in it. The value 0 means "not set".
#pragma once

#include <compare>
#include <cstdint>

#include "base/time_delta.h"

namespace base {

class TickTime {
 public:
  constexpr TickTime() = default;
  static constexpr TickTime FromMicroseconds(int64_t us) { return TickTime(us); }

  // Read from the monotonic clock, shifted so that no reading is ever 0. Callable from any
  // thread.
  static TickTime Now();

  constexpr bool IsNull() const { return us_ == 0; }
  constexpr int64_t ToMicroseconds() const { return us_; }

  constexpr TickTime operator+(TimeDelta delta) const {
    return TickTime(us_ + delta.ToMicroseconds());
  }
  constexpr TimeDelta operator-(TickTime other) const {
    return TimeDelta::FromMicroseconds(us_ - other.us_);
  }
  constexpr auto operator<=>(const TickTime&) const = default;

 private:
  constexpr explicit TickTime(int64_t us) : us_(us) {}

  int64_t us_ = 0;
};

}  // namespace base
