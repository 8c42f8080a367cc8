// Visibility, minimised/maximised state, activation, focus, capture and enabling.
#include "platform/backend/display_backend.h"
#include "platform/station/station_client.h"
#include "platform/user/thread_input_state.h"
#include "platform/user/window_dispatch.h"
#include "platform/user/window_internal.h"
#include "platform/win_error.h"
#include "platform/win_monitor.h"
#include "platform/win_process.h"

using platform::StationClient;
using platform::ThreadInputState;
using platform::WindowObject;
using platform::WindowTable;

namespace {

using Snapshot = platform::WindowSnapshot;

Snapshot Read(HWND hwnd) { return platform::TakeSnapshot(hwnd); }

bool IsInside(HWND hwnd, HWND ancestor) {
  auto lock = WindowTable::GetInstance().Lock();
  for (HWND h = hwnd; h;) {
    if (h == ancestor) return true;
    const WindowObject* w = WindowTable::GetInstance().Find(h);
    h = w ? w->parent : nullptr;
  }
  return false;
}

// Takes activation (and focus) away from a window that hides, minimises or goes away.
void Deactivate(HWND hwnd) {
  auto& input = ThreadInputState::Current();
  if (input.active != hwnd) return;
  const HWND owner = Read(hwnd).owner;
  if (owner && IsWindowVisible(owner) && IsIconic(owner) == FALSE) {
    platform::ActivateHere(owner);
    return;
  }
  input.active = nullptr;
  if (platform::ForegroundWindow() == hwnd) platform::SetForegroundWindowValue(nullptr);
  platform::CallWindowProcedure(hwnd, WM_NCACTIVATE, FALSE, 0);
  platform::CallWindowProcedure(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
  if (input.focus && IsInside(input.focus, hwnd)) SetFocus(nullptr);
}

void BecomeVisible(HWND hwnd) {
  platform::CallWindowProcedure(hwnd, WM_SHOWWINDOW, TRUE, 0);
  bool topLevel = false;
  platform::WithWindow(hwnd, [&](WindowObject& w) {
    w.style |= WS_VISIBLE;
    topLevel = !w.messageOnly;
    platform::InvalidateLocked(w, nullptr, true);
    platform::UpdatePaintRequestLocked(w);
  });
  if (topLevel) platform::ActiveDisplayBackend().WindowShown(hwnd, true);
}

// Applies a placement for the new state; WM_SIZE follows with the state's code.
void Place(HWND hwnd, const RECT& rect) {
  platform::SetWindowPosHere(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left,
                             rect.bottom - rect.top,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

MONITORINFO MonitorInfoOf(HMONITOR handle) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(handle, &monitor);
  return monitor;
}

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

// Where a window maximises. WM_GETMINMAXINFO describes the maximised place on the primary
// monitor (its work area by default), the position relative to the monitor. On another
// monitor the position counts from that monitor's corner, and a size that covers at least the
// primary work area is taken for "as large as the monitor": the window covers that whole
// monitor, panels included, as Windows adjusts it.
RECT MaximisedRect(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  const MONITORINFO primary =
      MonitorInfoOf(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
  const MONITORINFO target = MonitorInfoOf(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST));
  MINMAXINFO info{};
  info.ptMaxSize = POINT{Width(primary.rcWork), Height(primary.rcWork)};
  info.ptMaxPosition = POINT{primary.rcWork.left - primary.rcMonitor.left,
                             primary.rcWork.top - primary.rcMonitor.top};
  info.ptMaxTrackSize =
      POINT{GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  platform::CallWindowProcedure(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  const bool onPrimary = (target.dwFlags & MONITORINFOF_PRIMARY) != 0;
  if (!onPrimary && info.ptMaxSize.x >= Width(primary.rcWork) &&
      info.ptMaxSize.y >= Height(primary.rcWork)) {
    return target.rcMonitor;
  }
  const LONG left = target.rcMonitor.left + info.ptMaxPosition.x;
  const LONG top = target.rcMonitor.top + info.ptMaxPosition.y;
  return RECT{left, top, left + info.ptMaxSize.x, top + info.ptMaxSize.y};
}

template <typename Result>
Result OnOwnerThread(HWND hwnd, Result (*here)(HWND), StationClient::Query query) {
  if (hwnd && !platform::IsLocalWindow(hwnd)) {
    return static_cast<Result>(StationClient::Ask(hwnd, query));
  }
  LRESULT result = 0;
  platform::RunOnWindowThread(
      hwnd, [hwnd, here] { return static_cast<LRESULT>(here(hwnd)); }, -1, &result);
  return static_cast<Result>(result);
}

}  // namespace

namespace platform {

void ActivateHere(HWND hwnd) {
  auto& input = ThreadInputState::Current();
  const HWND previous = input.active;
  HWND owner = nullptr;
  bool iconic = false;
  WithWindow(hwnd, [&](WindowObject& w) {
    w.zStamp = NextZStamp();
    owner = w.owner;
    iconic = w.iconic;
  });
  if (owner) WithWindow(owner, [&](WindowObject& w) { w.lastActivePopup = hwnd; });
  SetForegroundWindowValue(hwnd);
  ActiveDisplayBackend().WindowActivated(hwnd);
  if (previous == hwnd) return;
  input.active = hwnd;
  if (previous && IsWindow(previous)) {
    CallWindowProcedure(previous, WM_NCACTIVATE, FALSE, 0);
    CallWindowProcedure(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
  }
  CallWindowProcedure(hwnd, WM_NCACTIVATE, TRUE, 0);
  CallWindowProcedure(hwnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, iconic ? 1 : 0),
                      reinterpret_cast<LPARAM>(previous));
}

BOOL ShowWindowHere(HWND hwnd, int cmdShow) {
  const Snapshot before = Read(hwnd);
  if (!IsWindow(hwnd)) return FALSE;
  if (cmdShow == SW_HIDE) {
    if (!before.visible) return FALSE;
    CallWindowProcedure(hwnd, WM_SHOWWINDOW, FALSE, 0);
    WithWindow(hwnd, [](WindowObject& w) {
      w.style &= ~WS_VISIBLE;
      UpdatePaintRequestLocked(w);
    });
    if (before.topLevel) ActiveDisplayBackend().WindowShown(hwnd, false);
    Deactivate(hwnd);
    return TRUE;
  }
  if (!before.visible) BecomeVisible(hwnd);
  bool activate = before.activatable;
  switch (cmdShow) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      // Where nothing shows minimised windows elsewhere, a minimised window would stay on the
      // screen without being drawn: it stays as it is instead.
      if (before.topLevel && !ActiveDisplayBackend().Capabilities().showsMinimisedWindows) {
        activate = false;
        break;
      }
      if (!before.iconic) {
        WithWindow(hwnd, [](WindowObject& w) { w.iconic = true; });
        CallWindowProcedure(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        if (before.topLevel) ActiveDisplayBackend().WindowMinimised(hwnd, true);
      }
      activate = activate && cmdShow == SW_SHOWMINIMIZED;
      if (!activate) Deactivate(hwnd);
      break;
    case SW_MAXIMIZE:
      if (!before.zoomed || before.iconic) {
        const RECT maximised = MaximisedRect(hwnd);
        WithWindow(hwnd, [&](WindowObject& w) {
          if (!w.zoomed) w.restoreRect = w.rect;
          w.zoomed = true;
          w.iconic = false;
        });
        Place(hwnd, maximised);
      }
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
    case SW_SHOWNOACTIVATE:
      if (before.iconic) {
        // Back to the state before minimising (maximised windows stay maximised).
        WithWindow(hwnd, [](WindowObject& w) { w.iconic = false; });
        if (before.topLevel) ActiveDisplayBackend().WindowMinimised(hwnd, false);
        Place(hwnd, before.rect);
      } else if (before.zoomed) {
        RECT restore = before.rect;
        WithWindow(hwnd, [&](WindowObject& w) {
          w.zoomed = false;
          restore = w.restoreRect;
        });
        Place(hwnd, restore);
      }
      activate = activate && cmdShow != SW_SHOWNOACTIVATE;
      break;
    case SW_SHOWNA:
      activate = false;
      break;
    default:
      break;
  }
  if (activate) ActivateHere(hwnd);
  return before.visible ? TRUE : FALSE;
}

BOOL SetForegroundHere(HWND hwnd) {
  const HWND root = GetAncestor(hwnd, GA_ROOT);
  if (!root) return FALSE;
  ActivateHere(root);
  return TRUE;
}

}  // namespace platform

BOOL ShowWindow(HWND hwnd, int cmdShow) {
  if (hwnd && !platform::IsLocalWindow(hwnd)) {
    return static_cast<BOOL>(
        StationClient::Ask(hwnd, StationClient::Query::kShowWindow, static_cast<WPARAM>(cmdShow)));
  }
  LRESULT result = 0;
  platform::RunOnWindowThread(
      hwnd, [=] { return static_cast<LRESULT>(platform::ShowWindowHere(hwnd, cmdShow)); }, -1,
      &result);
  return static_cast<BOOL>(result);
}

BOOL SetForegroundWindow(HWND hwnd) {
  return OnOwnerThread<BOOL>(hwnd, &platform::SetForegroundHere,
                             StationClient::Query::kSetForeground);
}

HWND GetForegroundWindow() { return platform::ForegroundWindow(); }

BOOL IsWindowVisible(HWND hwnd) {
  if (hwnd && !platform::IsLocalWindow(hwnd)) {
    return static_cast<BOOL>(StationClient::Ask(hwnd, StationClient::Query::kIsVisible));
  }
  bool visible = false;
  platform::WithWindow(hwnd, [&](WindowObject& w) { visible = platform::IsVisibleLocked(w); });
  return visible ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  if (hwnd && !platform::IsLocalWindow(hwnd)) {
    return static_cast<BOOL>(StationClient::Ask(hwnd, StationClient::Query::kIsIconic));
  }
  return Read(hwnd).iconic ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) { return Read(hwnd).zoomed ? TRUE : FALSE; }

HWND GetLastActivePopup(HWND hwnd) {
  if (hwnd && !platform::IsLocalWindow(hwnd)) {
    return reinterpret_cast<HWND>(StationClient::Ask(hwnd, StationClient::Query::kLastActivePopup));
  }
  HWND popup = nullptr;
  if (!platform::WithWindow(hwnd, [&](WindowObject& w) { popup = w.lastActivePopup; })) {
    return nullptr;
  }
  if (!popup || !IsWindowVisible(popup) || GetWindow(popup, GW_OWNER) != hwnd) return hwnd;
  return popup;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  if (!platform::IsOwnThreadWindow(hwnd)) {
    LRESULT result = 0;
    platform::RunOnWindowThread(
        hwnd, [=] { return static_cast<LRESULT>(EnableWindow(hwnd, enable)); }, -1, &result);
    return static_cast<BOOL>(result);
  }
  bool wasDisabled = false;
  platform::WithWindow(hwnd, [&](WindowObject& w) {
    wasDisabled = (w.style & WS_DISABLED) != 0;
    if (enable) {
      w.style &= ~WS_DISABLED;
    } else {
      w.style |= WS_DISABLED;
    }
  });
  if (wasDisabled != !enable) {
    platform::CallWindowProcedure(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (!enable && GetFocus() && IsInside(GetFocus(), hwnd)) SetFocus(nullptr);
  }
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  bool enabled = false;
  platform::WithWindow(hwnd, [&](WindowObject& w) { enabled = !(w.style & WS_DISABLED); });
  return enabled ? TRUE : FALSE;
}

HWND SetFocus(HWND hwnd) {
  auto& input = ThreadInputState::Current();
  if (hwnd) {
    if (!platform::IsOwnThreadWindow(hwnd)) {
      SetLastError(ERROR_ACCESS_DENIED);
      return nullptr;
    }
    const HWND root = GetAncestor(hwnd, GA_ROOT);
    if (root && root != input.active && Read(root).activatable) platform::ActivateHere(root);
  }
  const HWND previous = input.focus;
  if (previous == hwnd) return previous;
  input.focus = hwnd;
  if (previous && IsWindow(previous)) {
    platform::CallWindowProcedure(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  }
  if (hwnd) {
    platform::CallWindowProcedure(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  }
  return previous;
}

HWND GetFocus() { return ThreadInputState::Current().focus; }
HWND GetActiveWindow() { return ThreadInputState::Current().active; }

HWND SetActiveWindow(HWND hwnd) {
  if (!platform::IsOwnThreadWindow(hwnd)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  const HWND previous = ThreadInputState::Current().active;
  platform::ActivateHere(GetAncestor(hwnd, GA_ROOT));
  return previous;
}

HWND SetCapture(HWND hwnd) {
  auto& input = ThreadInputState::Current();
  if (!platform::IsOwnThreadWindow(hwnd)) return nullptr;
  const HWND previous = input.capture;
  input.capture = hwnd;
  if (previous && previous != hwnd) {
    platform::CallWindowProcedure(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  }
  return previous;
}

BOOL ReleaseCapture() {
  auto& input = ThreadInputState::Current();
  const HWND previous = input.capture;
  input.capture = nullptr;
  if (previous) platform::CallWindowProcedure(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return ThreadInputState::Current().capture; }
