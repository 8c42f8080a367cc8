// Window classes of the process.
#include <memory>
#include <utility>

#include "platform/station/station_client.h"
#include "platform/user/window_dispatch.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_table.h"
#include "platform/win_error.h"

using platform::WindowClass;
using platform::WindowTable;

ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
  if (!wc || wc->cbSize != sizeof(WNDCLASSEXW) || !wc->lpszClassName || !wc->lpfnWndProc ||
      (!IS_INTRESOURCE(wc->lpszClassName) && *wc->lpszClassName == L'\0') ||
      IS_INTRESOURCE(wc->lpszClassName)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto windowClass = std::make_shared<WindowClass>();
  windowClass->name = wc->lpszClassName;
  windowClass->style = wc->style;
  windowClass->proc = wc->lpfnWndProc;
  windowClass->classExtra = wc->cbClsExtra;
  windowClass->windowExtra = wc->cbWndExtra;
  windowClass->instance = wc->hInstance;
  windowClass->icon = wc->hIcon;
  windowClass->smallIcon = wc->hIconSm;
  windowClass->cursor = wc->hCursor;
  windowClass->background = wc->hbrBackground;
  auto lock = WindowTable::GetInstance().Lock();
  auto* raw = windowClass.get();
  if (!WindowTable::GetInstance().AddClass(std::move(windowClass))) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  return raw->atom;
}

ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const WNDCLASSEXW ex{sizeof(WNDCLASSEXW), wc->style,        wc->lpfnWndProc,   wc->cbClsExtra,
                       wc->cbWndExtra,      wc->hInstance,    wc->hIcon,         wc->hCursor,
                       wc->hbrBackground,   wc->lpszMenuName, wc->lpszClassName, nullptr};
  return RegisterClassExW(&ex);
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE /*instance*/) {
  auto lock = WindowTable::GetInstance().Lock();
  const auto windowClass = WindowTable::GetInstance().FindClass(className);
  if (!windowClass) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  if (windowClass->windowCount > 0) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  WindowTable::GetInstance().EraseClass(windowClass);
  return TRUE;
}

BOOL GetClassInfoExW(HINSTANCE /*instance*/, LPCWSTR className, WNDCLASSEXW* wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto lock = WindowTable::GetInstance().Lock();
  const auto windowClass = WindowTable::GetInstance().FindClass(className);
  if (!windowClass) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  wc->style = windowClass->style;
  wc->lpfnWndProc = windowClass->proc;
  wc->cbClsExtra = windowClass->classExtra;
  wc->cbWndExtra = windowClass->windowExtra;
  wc->hInstance = windowClass->instance;
  wc->hIcon = windowClass->icon;
  wc->hIconSm = windowClass->smallIcon;
  wc->hCursor = windowClass->cursor;
  wc->hbrBackground = windowClass->background;
  wc->lpszMenuName = nullptr;
  // The caller's name stays valid while it uses the structure, as Windows expects.
  wc->lpszClassName = className;
  return windowClass->atom;
}

namespace {

// The class name of a window of this process, or of another process through the station.
bool FindClassName(HWND hwnd, std::wstring* name) {
  if (!platform::IsLocalWindow(hwnd)) {
    return platform::StationClient::Ask(hwnd, platform::StationClient::Query::kClassName, 0, {},
                                        name) != 0 &&
           !name->empty();
  }
  auto lock = WindowTable::GetInstance().Lock();
  const auto* window = WindowTable::GetInstance().Find(hwnd);
  if (!window) return false;
  *name = window->windowClass->name;
  return true;
}

}  // namespace

int GetClassNameW(HWND hwnd, LPWSTR className, int maxCount) {
  if (!className || maxCount <= 0) return 0;
  std::wstring name;
  if (!FindClassName(hwnd, &name)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return platform::CopyToBuffer(name, className, maxCount);
}
