#include "ui/window/multimedia_poll_timer.h"

#include <atomic>

#include "platform/windows.h"
#include "ui/window/timer_manager.h"

namespace ui {
namespace {

constexpr wchar_t kWindowClass[] = L"UI_ANIMATION_TIMERMANAGER_H_";

// Written once on the UI thread before any timer starts; read by the timer callback.
std::atomic<HWND> pollWindow{nullptr};

LRESULT CALLBACK PollWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == UIMSG_TIMER_POLL) {
    TimerManager::GetInstance().Poll();
    return 1;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void CALLBACK PostPoll(UINT /*timerId*/, UINT /*msg*/, DWORD_PTR /*user*/, DWORD_PTR /*dw1*/,
                       DWORD_PTR /*dw2*/) {
  PostMessageW(pollWindow.load(), UIMSG_TIMER_POLL, 0, 0);
}

}  // namespace

MultimediaPollTimer::MultimediaPollTimer() {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &PollWindowProc;
  windowClass.hInstance = module;
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExW(&windowClass);
  pollWindow.store(CreateWindowExW(0, kWindowClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   module, nullptr));
}

uint32_t MultimediaPollTimer::Start(uint32_t periodMs) {
  return timeSetEvent(periodMs, 1, &PostPoll, 0, TIME_PERIODIC);
}

void MultimediaPollTimer::Kill(uint32_t id) { timeKillEvent(id); }

}  // namespace ui
