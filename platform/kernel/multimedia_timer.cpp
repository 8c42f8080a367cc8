/*
 * Checks the arguments of the Windows timer calls and passes them to the shared timer thread.
 */
#include "platform/kernel/multimedia_timer_thread.h"
#include "platform/win_time.h"

MMRESULT timeSetEvent(UINT delay, UINT /*resolution*/, LPTIMECALLBACK callback, DWORD_PTR user,
                      UINT event) {
  const UINT kind = event & 0x000F;
  // Only function callbacks are accepted. The result 0 means failure, which is unambiguous because
  // timer ids skip 0.
  if (!callback || delay == 0 || (event & ~0x000FU) != TIME_CALLBACK_FUNCTION ||
      (kind != TIME_ONESHOT && kind != TIME_PERIODIC)) {
    return 0;
  }
  return platform::MultimediaTimerThread::GetInstance().Add(delay, callback, user,
                                                            kind == TIME_PERIODIC);
}

// On success from another thread, the timer's callback is no longer running when this returns.
MMRESULT timeKillEvent(UINT timerId) {
  return platform::MultimediaTimerThread::GetInstance().Remove(timerId) ? TIMERR_NOERROR
                                                                        : TIMERR_NOCANDO;
}
