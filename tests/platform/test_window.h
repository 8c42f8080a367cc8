// A window class for tests that records the messages its windows receive.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/windows.h"

namespace platform_test {

struct Received {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

// Messages of interest are recorded in order; every message then goes to DefWindowProcW
// unless a handler set by the test answers it.
class MessageLog {
 public:
  static MessageLog& GetInstance();
  void Clear();
  void Add(const Received& entry);
  // The recorded message numbers (optionally only those of one window).
  std::vector<UINT> Messages(HWND hwnd = nullptr) const;
  std::vector<Received> Entries() const;

 private:
  mutable std::mutex mutex_;  // guards entries_ (windows of several threads record)
  std::vector<Received> entries_;
};

// Registers (once) and returns the recording class's name. Its procedure records everything
// except the chatty messages listed in IsRecorded, then calls `Handler()` if set.
LPCWSTR RecordingClass();
using Handler = LRESULT (*)(HWND, UINT, WPARAM, LPARAM, bool* handled);
void SetHandler(Handler handler);
HWND CreateRecordingWindow(DWORD style = WS_OVERLAPPEDWINDOW, HWND parent = nullptr,
                           RECT rect = RECT{10, 20, 210, 170});

// Runs the calling thread's messages until none is left.
void PumpPending();

}  // namespace platform_test
