// Plays an installed on-screen keyboard for the keyboard tests: shows a window of the
// keyboard's class on the window station until it is closed (or 30 seconds have passed), and
// appends "started" and then "closed" to the file named by STAND_IN_KEYBOARD_RECORD.
#include <cstdlib>
#include <fstream>

#include "platform/windows.h"

namespace {

constexpr UINT_PTR kGiveUpTimer = 1;

void Record(const char* line) {
  if (const char* path = std::getenv("STAND_IN_KEYBOARD_RECORD")) {
    std::ofstream(path, std::ios::app) << line << '\n';
  }
}

LRESULT CALLBACK KeyboardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kGiveUpTimer) DestroyWindow(window);
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main() {
  Record("started");
  WNDCLASSW wc{};
  wc.lpfnWndProc = KeyboardProc;
  wc.lpszClassName = L"IPTip_Main_Window";
  RegisterClassW(&wc);
  const HWND window = CreateWindowExW(0, wc.lpszClassName, nullptr, WS_POPUP | WS_VISIBLE, 0, 800,
                                      1000, 280, nullptr, nullptr, nullptr, nullptr);
  if (window == nullptr) return 1;
  SetTimer(window, kGiveUpTimer, 30000, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  Record("closed");
  return 0;
}
