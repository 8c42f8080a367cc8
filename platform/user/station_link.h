// The window layer's side of the window station: everything the station may use of this
// process's windows and threads. station/ includes this header of user/ and no other.
#pragma once

#include <functional>
#include <vector>

#include "platform/win_window.h"

namespace platform {

// A top-level window as the station lists it.
struct StationWindow {
  HWND hwnd = nullptr;
  unsigned long long zStamp = 0;
};

// The process id part of a window handle (0 for the desktop and for invalid values).
DWORD ProcessOfWindow(HWND hwnd);

// This process's top-level windows with their z-order stamps. Any thread.
std::vector<StationWindow> LocalTopLevelWindows();

// Waits until fd becomes readable, running the messages that other threads or processes send
// to the calling thread meanwhile (so two windows that send to each other do not wait for one
// another). Returns the milliseconds left, or -1 on time-out.
int AwaitReadableServingSent(int fd, int timeoutMs);

// Whether the window takes `message` from another process (ChangeWindowMessageFilterEx).
// False for an unknown window. Any thread.
bool AcceptsFromOtherProcess(HWND hwnd, UINT message);

// A peer's request for a window of this process, run on the thread that owns the window as a
// sent message. done runs with the result, or with delivered false when that thread ended
// first. Each returns false, and never runs done, when the window is gone.
using PeerDone = std::function<void(LRESULT result, bool delivered)>;
bool ShowWindowForPeer(HWND hwnd, int cmdShow, PeerDone done);
bool SetForegroundForPeer(HWND hwnd, PeerDone done);
bool SendMessageForPeer(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, PeerDone done);

}  // namespace platform
