// A framework window for tests: created on the test's thread in the headless back end, with
// helpers to pump its messages and read its invalid area.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/windows.h"
#include "ui/window/window.h"

class PlainWindow : public ui::Window {
 public:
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

inline bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }
