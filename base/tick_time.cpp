#include "base/tick_time.h"

#include <chrono>

namespace base {

TickTime TickTime::Now() {
  // The monotonic clock is 64 bits wide and never wraps or steps back, so no wrap bookkeeping
  // or lock is needed; the offset keeps a reading taken at the clock's origin from meaning
  // "not set".
  auto since_origin = std::chrono::steady_clock::now().time_since_epoch();
  return TickTime(std::chrono::duration_cast<std::chrono::microseconds>(since_origin).count() + 1);
}

}  // namespace base
