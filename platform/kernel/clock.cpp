// Clocks from the monotonic clock (system-wide, so stamps compare across processes).
#include <time.h>

#include "platform/win_time.h"

namespace {
// Widened before multiplying, so the seconds do not overflow a narrower type.
ULONGLONG MonotonicNanoseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<ULONGLONG>(ts.tv_sec) * 1000000000ULL + static_cast<ULONGLONG>(ts.tv_nsec);
}
}  // namespace

ULONGLONG GetTickCount64() { return MonotonicNanoseconds() / 1000000ULL; }
// Keeps the low 32 bits, so the count wraps to 0 after about 49.7 days; unsigned subtraction of
// two stamps still gives the right span across one wrap.
DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }
DWORD timeGetTime() { return GetTickCount(); }

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
  if (!count) return FALSE;
  count->QuadPart = static_cast<LONGLONG>(MonotonicNanoseconds());
  return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  if (!frequency) return FALSE;
  // Matches QueryPerformanceCounter, which counts nanoseconds.
  frequency->QuadPart = 1000000000LL;
  return TRUE;
}
