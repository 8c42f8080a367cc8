// A framework window for tests: created on the test's thread in the headless back end, with
// helpers to pump its messages and read its invalid area. While it lives the framework's
// timers (its show and close fades among them) run on driven timers that only the test moves;
// windows are destroyed in the reverse order of their creation.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/windows.h"
#include "tests/ui_window/driven_timers.h"
#include "ui/window/window.h"

// The timers come first, so that they outlive the window's tree.
class PlainWindow : private InstalledDrivenTimers, public ui::Window {
 public:
  DrivenTimers& timers() { return *this; }

  std::wstring GetWindowClassName() const override { return L"FrameworkTestWindow"; }

  // Creates and initialises the native window; false when that fails.
  bool CreateAt(const RECT& rect, bool layered = false, HWND owner = nullptr,
                DWORD style = WS_POPUP) {
    if (Create(owner, L"test", style, 0, layered, rect) == nullptr) return false;
    Init(GetHWND());
    return true;
  }
  ~PlainWindow() override {
    if (IsWindow(GetHWND())) DestroyWindow(GetHWND());
  }

  // The window's invalid rectangle, empty when nothing is invalid.
  RECT UpdateRect() const {
    RECT rect{};
    GetUpdateRect(GetHWND(), &rect, FALSE);
    return rect;
  }
  void Validate() const { ValidateRect(GetHWND(), nullptr); }
};

// Dispatches every message waiting for the calling thread.
inline void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Pumps the calling thread's messages until the condition holds or a generous limit passes.
template <typename Condition>
bool PumpUntil(Condition condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, 0);
    PumpMessages();
  }
  return true;
}

inline bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }
