#include "ui/window/performance_counter_clock.h"

#include "platform/windows.h"

namespace ui {

int64_t PerformanceCounterClock::Frequency() const {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  return frequency.QuadPart;
}

int64_t PerformanceCounterClock::Now() const {
  LARGE_INTEGER count{};
  QueryPerformanceCounter(&count);
  return count.QuadPart;
}

}  // namespace ui
