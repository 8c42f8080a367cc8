/*
 * Gives the launcher a main window whose messages drive its shutdown. Closing runs in two steps:
 * WM_CLOSE posts the quit message, then the default handling destroys the window and so brings
 * WM_DESTROY, which takes the handle back from the context.
 */
#include "launcher/plain_main_window.h"

#include "launcher/launcher_context.h"

namespace {

constexpr const wchar_t* kClassName = L"Launcher";
constexpr DWORD kMainWindowStyle = 0x00CE0000;

bool RegisterWindowClass(WNDPROC windowProc) {
  WNDCLASSEXW windowClass = {};
  // Registering the same class name again would fail, so a class left by an earlier Create counts
  // as success.
  if (GetClassInfoExW(nullptr, kClassName, &windowClass)) return true;
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = windowProc;
  windowClass.lpszClassName = kClassName;
  return RegisterClassExW(&windowClass) != 0;
}

}  // namespace

PlainMainWindow::~PlainMainWindow() {
  // WM_DESTROY leaves hwnd_ as it was, so the handle may already be dead here.
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

bool PlainMainWindow::Create() {
  if (!RegisterWindowClass(&PlainMainWindow::WindowProc)) return false;
  hwnd_ = CreateWindowExW(0, kClassName, L"Launcher", kMainWindowStyle, 0, 0, 0, 0, nullptr,
                          nullptr, nullptr, nullptr);
  if (hwnd_ == nullptr) return false;
  LauncherContext::GetInstance().SetMainWindow(hwnd_);
  return true;
}

LRESULT CALLBACK PlainMainWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      PostQuitMessage(0);
      break;  // the default handling destroys the window
    case WM_DESTROY:
      // Unregistered however the window goes, so that no later start finds a closing window.
      RemovePropW(hwnd, kLauncherWindowProperty);
      // Another window registered in the meantime keeps its place.
      if (LauncherContext::GetInstance().GetMainWindow() == hwnd) {
        LauncherContext::GetInstance().SetMainWindow(nullptr);
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}
