/*
 * Implements the shared window helpers: locked lookup, screen geometry, invalid-area bookkeeping
 * and device contexts. WithWindow is the usual way in; functions ending in Locked, and the
 * geometry ones, expect the lock to be held already. Invalidating and validating both end in
 * UpdatePaintRequestLocked, which tells the owning queue whether WM_PAINT is wanted, so that
 * request follows the window state.
 */
#include "platform/user/window_internal.h"

#include <algorithm>
#include <string>

#include "platform/gdi/surface_dc.h"
#include "platform/kernel/atom_name.h"
#include "platform/user/message_queue.h"
#include "platform/win_error.h"
#include "platform/win_process.h"

namespace platform {

// `read` runs with the lock held, so it must not call a window procedure; callers copy out what
// they need and act afterwards.
bool WithWindow(HWND hwnd, const std::function<void(WindowObject&)>& read) {
  auto lock = WindowTable::GetInstance().Lock();
  WindowObject* window = WindowTable::GetInstance().Find(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  read(*window);
  return true;
}

bool IsOwnThreadWindow(HWND hwnd) {
  DWORD threadId = 0;
  WithWindow(hwnd, [&](WindowObject& w) { threadId = w.threadId; });
  return threadId != 0 && threadId == GetCurrentThreadId();
}

// Child rectangles are relative to their parent, so offsets add up: a child at (10,20) in a window
// at (100,50) starts at (110,70).
POINT ClientOriginOnScreen(WindowObject& window) {
  POINT origin{window.rect.left, window.rect.top};
  HWND parent = window.parent;
  while (WindowObject* p = parent ? WindowTable::GetInstance().Find(parent) : nullptr) {
    origin.x += p->rect.left;
    origin.y += p->rect.top;
    parent = p->parent;
  }
  return origin;
}

RECT ScreenRect(WindowObject& window) {
  const POINT origin = ClientOriginOnScreen(window);
  return RECT{origin.x, origin.y, origin.x + (window.rect.right - window.rect.left),
              origin.y + (window.rect.bottom - window.rect.top)};
}

// One hidden ancestor is enough to hide the window, whatever its own style says.
bool IsVisibleLocked(WindowObject& window) {
  for (WindowObject* w = &window; w;
       w = w->parent ? WindowTable::GetInstance().Find(w->parent) : nullptr) {
    if (!(w->style & WS_VISIBLE)) return false;
  }
  return true;
}

void UpdatePaintRequestLocked(WindowObject& window) {
  if (window.queue) {
    window.queue->SetNeedsPaint(window.hwnd, window.hasInvalid && IsVisibleLocked(window));
  }
}

void InvalidateLocked(WindowObject& window, const RECT* rect, bool erase) {
  const RECT client{0, 0, window.rect.right - window.rect.left,
                    window.rect.bottom - window.rect.top};
  RECT area = client;
  // A rectangle wholly outside the client area invalidates nothing.
  if (rect && !IntersectRect(&area, rect, &client)) return;
  if (IsRectEmpty(&area)) return;
  if (window.hasInvalid) {
    // Only one bounding rectangle is kept: {0, 0, 10, 10} and {50, 50, 60, 60} become {0, 0, 60,
    // 60}.
    UnionRect(&window.invalid, &window.invalid, &area);
  } else {
    window.invalid = area;
    window.hasInvalid = true;
  }
  // An erase request survives later calls without one, until the area is validated.
  window.erasePending = window.erasePending || erase;
  UpdatePaintRequestLocked(window);
}

void ValidateLocked(WindowObject& window, const RECT* rect) {
  // One bounding rectangle: validating part of it validates it only when it covers all.
  if (rect && window.hasInvalid) {
    RECT covered{};
    // The union equals `rect` only if `rect` contains the invalid area. With {0, 0, 60, 60}
    // invalid, validating {0, 0, 50, 60} changes nothing.
    UnionRect(&covered, rect, &window.invalid);
    if (!EqualRect(&covered, rect)) return;
  }
  window.hasInvalid = false;
  window.erasePending = false;
  window.invalid = RECT{};
  UpdatePaintRequestLocked(window);
}

HDC MakeDcLocked(WindowObject& window) {
  const int width = window.rect.right - window.rect.left;
  const int height = window.rect.bottom - window.rect.top;
  if (window.surface.width() != width || window.surface.height() != height) {
    window.surface.Resize(width, height);
    InvalidateLocked(window, nullptr, true);  // new pixels: everything must be drawn again
  }
  const HDC hdc = CreateSurfaceDC(&window.surface);
  // Listed so that ReleaseDcLocked can recognise it as this window's own.
  if (hdc) window.dcs.push_back(hdc);
  return hdc;
}

bool ReleaseDcLocked(WindowObject& window, HDC hdc) {
  const auto it = std::find(window.dcs.begin(), window.dcs.end(), hdc);
  if (it == window.dcs.end()) return false;
  window.dcs.erase(it);
  ReleaseSurfaceDC(hdc);
  return true;
}

void ReleaseDcs(std::vector<HDC> dcs) {
  for (HDC hdc : dcs) ReleaseSurfaceDC(hdc);
}

WindowSnapshot TakeSnapshot(HWND hwnd) {
  WindowSnapshot s;
  WithWindow(hwnd, [&](WindowObject& w) {
    s.visible = (w.style & WS_VISIBLE) != 0;
    s.iconic = w.iconic;
    s.zoomed = w.zoomed;
    s.topLevel = !w.parent && !w.messageOnly;
    s.activatable = s.topLevel && !(w.exStyle & WS_EX_NOACTIVATE);
    s.owner = w.owner;
    s.parent = w.parent;
    s.rect = w.rect;
  });
  return s;
}

std::wstring PropKey(LPCWSTR name) { return AtomKey(name); }

int CopyToBuffer(const std::wstring& text, LPWSTR buffer, int maxCount) {
  // With maxCount 5, a ten-character text yields four characters and the NUL. A maxCount of 0
  // would turn into a huge limit here, hence the precondition.
  const size_t count = std::min(text.size(), static_cast<size_t>(maxCount - 1));
  std::copy_n(text.data(), count, buffer);
  buffer[count] = L'\0';
  return static_cast<int>(count);
}

}  // namespace platform
