// Clocks and periodic multimedia timers, all from the monotonic clock.
#pragma once

#include "platform/win_types.h"

// Milliseconds since an arbitrary origin, wrapping at 2^32 like the system timer.
DWORD timeGetTime();
DWORD GetTickCount();
ULONGLONG GetTickCount64();
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);

#define TIMERR_NOERROR 0
#define TIMERR_NOCANDO 97
#define TIME_ONESHOT 0x0000
#define TIME_PERIODIC 0x0001
#define TIME_CALLBACK_FUNCTION 0x0000

using LPTIMECALLBACK = void (*)(UINT timerId, UINT msg, DWORD_PTR user, DWORD_PTR dw1,
                                DWORD_PTR dw2);

// Calls the callback from the layer's timer thread every `delay` ms (TIME_PERIODIC) or once
// (TIME_ONESHOT). Returns the timer id, 0 on failure. Only TIME_CALLBACK_FUNCTION is supported.
MMRESULT timeSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user,
                      UINT event);
// Stops the timer; when it returns, the callback is not running and will not run again
// (unless called from inside the callback itself, which returns at once).
MMRESULT timeKillEvent(UINT timerId);
