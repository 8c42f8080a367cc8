/*
 * Registers a window class whose procedure logs incoming messages, offers each one to an optional
 * handler and otherwise passes it to DefWindowProcW. The log and the handler are shared by the
 * whole process, so they last until a test clears or replaces them. A mutex guards the log and the
 * handler is atomic, because windows on several threads may use both.
 */
#include "tests/platform/test_window.h"

#include <atomic>

namespace platform_test {

namespace {

std::atomic<Handler> currentHandler{nullptr};

// Messages every window gets in bulk that no test is about.
bool IsRecorded(UINT msg) {
  switch (msg) {
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return false;
    default:
      return true;
  }
}

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (IsRecorded(msg)) MessageLog::GetInstance().Add(Received{hwnd, msg, wParam, lParam});
  // Loads the pointer once, so the value tested is the value called even if SetHandler runs in
  // between.
  if (Handler handler = currentHandler.load()) {
    bool handled = false;
    const LRESULT result = handler(hwnd, msg, wParam, lParam, &handled);
    if (handled) return result;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

MessageLog& MessageLog::GetInstance() {
  static MessageLog log;
  return log;
}

void MessageLog::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

void MessageLog::Add(const Received& entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}

std::vector<UINT> MessageLog::Messages(HWND hwnd) const {
  std::lock_guard lock(mutex_);
  std::vector<UINT> result;
  for (const auto& entry : entries_) {
    if (!hwnd || entry.hwnd == hwnd) result.push_back(entry.msg);
  }
  return result;
}

std::vector<Received> MessageLog::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

LPCWSTR RecordingClass() {
  // The result of the one registration is kept, so after a failure later calls return null as
  // well.
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"PlatformTestRecorder";
    return RegisterClassExW(&wc) != 0;
  }();
  return registered ? L"PlatformTestRecorder" : nullptr;
}

void SetHandler(Handler handler) { currentHandler.store(handler); }

HWND CreateRecordingWindow(DWORD style, HWND parent, RECT rect) {
  // The rectangle holds edges but the call wants a size: the default {10, 20, 210, 170} gives 200
  // by 150.
  return CreateWindowExW(0, RecordingClass(), L"recorder", style, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

void PumpPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // PM_REMOVE has already taken WM_QUIT, so it is posted again with its exit code for an outer
      // loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace platform_test
