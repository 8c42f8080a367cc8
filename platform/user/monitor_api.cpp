// Monitors and system metrics from the display back end.
#include <algorithm>

#include "platform/monitor_layout.h"
#include "platform/win_error.h"
#include "platform/win_monitor.h"
#include "platform/win_window.h"

using platform::MonitorLayout;

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags) {
  if (!rect) return nullptr;
  return MonitorLayout::Handle(
      MonitorLayout::ForRect(platform::ActiveDisplayBackend().Monitors(), *rect, flags));
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
  return MonitorLayout::Handle(
      MonitorLayout::ForPoint(platform::ActiveDisplayBackend().Monitors(), point, flags));
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
  RECT rect{};
  if (!GetWindowRect(hwnd, &rect)) {
    // An unknown window is on no monitor.
    return flags == MONITOR_DEFAULTTONULL ? nullptr
                                          : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  }
  return MonitorFromRect(&rect, flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) {
  const auto monitors = platform::ActiveDisplayBackend().Monitors();
  const int index = MonitorLayout::Index(monitor);
  if (!info || info->cbSize < sizeof(MONITORINFO) || index < 0 ||
      index >= static_cast<int>(monitors.size())) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const auto& desc = monitors[static_cast<size_t>(index)];
  info->rcMonitor = desc.bounds;
  info->rcWork = desc.work;
  info->dwFlags = desc.primary ? MONITORINFOF_PRIMARY : 0;
  return TRUE;
}

int GetSystemMetrics(int index) {
  const auto monitors = platform::ActiveDisplayBackend().Monitors();
  platform::MonitorDesc primary = monitors.front();
  RECT virtualScreen = primary.bounds;
  for (const auto& monitor : monitors) {
    if (monitor.primary) primary = monitor;
    UnionRect(&virtualScreen, &virtualScreen, &monitor.bounds);
  }
  const int iconScale = primary.dpi;
  switch (index) {
    case SM_CXSCREEN:
      return primary.bounds.right - primary.bounds.left;
    case SM_CYSCREEN:
      return primary.bounds.bottom - primary.bounds.top;
    case SM_XVIRTUALSCREEN:
      return virtualScreen.left;
    case SM_YVIRTUALSCREEN:
      return virtualScreen.top;
    case SM_CXVIRTUALSCREEN:
      return virtualScreen.right - virtualScreen.left;
    case SM_CYVIRTUALSCREEN:
      return virtualScreen.bottom - virtualScreen.top;
    case SM_CXICON:
    case SM_CYICON:
      return 32 * iconScale / 96;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return 16 * iconScale / 96;
    case SM_CMONITORS:
      return static_cast<int>(monitors.size());
    default:
      return 0;
  }
}
