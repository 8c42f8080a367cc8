// Delivery of messages and operations to a window's procedure on the window's thread.
#pragma once

#include <functional>
#include <memory>

#include "platform/win_window.h"

namespace platform {

class MessageQueue;

bool IsLocalWindow(HWND hwnd);

// Calls the window's procedure on the calling thread (which must own it); 0 when the
// window is gone.
LRESULT CallWindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Runs `call` on `threadId`'s thread: at once when that is the calling thread, otherwise as a
// sent message, serving messages sent to the calling thread while it waits. timeoutMs < 0
// waits without limit. False when the thread is gone or the wait timed out
// (ERROR_TIMEOUT).
bool RunOnThread(DWORD threadId, std::function<LRESULT()> call, long long timeoutMs,
                 LRESULT* result);
// RunOnThread for the thread that owns a window of this process; false for an unknown window
// (ERROR_INVALID_WINDOW_HANDLE).
bool RunOnWindowThread(HWND hwnd, std::function<LRESULT()> call, long long timeoutMs,
                       LRESULT* result);

// Runs every message sent to the calling thread; true when there was one.
bool ServeSentMessages(MessageQueue& queue);

}  // namespace platform
