// Rectangles, moving and sizing, coordinate mapping, painting and the cursor.
#include "platform/backend/display_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/user/window_dispatch.h"
#include "platform/user/window_internal.h"
#include "platform/win_error.h"
#include "platform/win_process.h"
#include "platform/window_surface.h"

using platform::WindowObject;

namespace platform {

// Must run on the window's own thread, because it calls the window procedure directly. The new
// rectangle is stored between the CHANGING and CHANGED messages, so the first handler still reads
// the old position and the second the new one.
BOOL SetWindowPosHere(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  RECT before{};
  if (!WithWindow(hwnd, [&](WindowObject& w) { before = w.rect; })) return FALSE;
  WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
  // Ignored coordinates are replaced by the current ones, so the CHANGING handler sees real values
  // and the rectangle below needs no special cases.
  if (flags & SWP_NOMOVE) pos.x = before.left, pos.y = before.top;
  if (flags & SWP_NOSIZE) pos.cx = before.right - before.left, pos.cy = before.bottom - before.top;
  if (!(flags & SWP_NOSENDCHANGING)) {
    // The handler gets a pointer to `pos` and may edit it; from here on the position, size and
    // flags are read from `pos`, not from the parameters.
    CallWindowProcedure(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  }
  // Negative sizes become zero: x = 10 with cx = -5 gives left 10 and right 10.
  const RECT after{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
  const bool moved = after.left != before.left || after.top != before.top;
  const bool sized = (after.right - after.left) != (before.right - before.left) ||
                     (after.bottom - after.top) != (before.bottom - before.top);
  bool topLevel = false;
  RECT screen{};
  WithWindow(hwnd, [&](WindowObject& w) {
    w.rect = after;
    topLevel = !w.parent && !w.messageOnly;
    // The stacking order of top-level windows is kept as a stamp: HWND_BOTTOM stores 1, other
    // values of hwndInsertAfter take a new stamp. Children keep theirs.
    if (!(pos.flags & SWP_NOZORDER) && topLevel) {
      w.zStamp = pos.hwndInsertAfter == HWND_BOTTOM ? 1 : NextZStamp();
    }
    if (sized && !(pos.flags & SWP_NOREDRAW)) InvalidateLocked(w, nullptr, true);
    // Computed after the new rectangle is stored, and kept for the display call that follows once
    // the lock is released.
    screen = ScreenRect(w);
  });
  if (topLevel && (moved || sized)) ActiveDisplayBackend().WindowMoved(hwnd, screen);
  if (pos.flags & SWP_SHOWWINDOW) ShowWindowHere(hwnd, SW_SHOWNA);
  if (pos.flags & SWP_HIDEWINDOW) ShowWindowHere(hwnd, SW_HIDE);
  // Tells the CHANGED handler what really differed. Moving a 100x50 window from (10,10) to (30,10)
  // leaves sized false, so SWP_NOSIZE is added even if the caller did not pass it.
  pos.flags |= (moved ? 0 : SWP_NOMOVE) | (sized ? 0 : SWP_NOSIZE);
  CallWindowProcedure(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (!(pos.flags & SWP_NOACTIVATE) && topLevel && IsWindowVisible(hwnd)) ActivateHere(hwnd);
  return TRUE;
}

bool CopyWindowSurface(HWND hwnd, Surface* out) {
  return out && WithWindow(hwnd, [&](WindowObject& w) { *out = w.surface; });
}

// The file is written from a local surface after the lookup, so the table lock is not held during
// disk access.
bool WriteWindowPng(HWND hwnd, const std::string& path, std::string* error) {
  Surface copy;
  if (!CopyWindowSurface(hwnd, &copy)) {
    if (error) *error = "no such window";
    return false;
  }
  return copy.WritePng(path, error);
}

}  // namespace platform

// The client area is the whole window rectangle moved to the origin: {100, 50, 500, 350} gives {0,
// 0, 400, 300}.
BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  if (!rect) return FALSE;
  return platform::WithWindow(hwnd, [&](WindowObject& w) {
    *rect = RECT{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
  });
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  if (!rect) return FALSE;
  return platform::WithWindow(hwnd, [&](WindowObject& w) { *rect = platform::ScreenRect(w); });
}

// Waits without limit for the owning thread. When the call cannot be delivered, result stays 0, so
// the answer is FALSE with the last error already set.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  LRESULT result = 0;
  platform::RunOnWindowThread(
      hwnd,
      [=] {
        return static_cast<LRESULT>(
            platform::SetWindowPosHere(hwnd, insertAfter, x, y, cx, cy, flags));
      },
      -1, &result);
  return static_cast<BOOL>(result);
}

// SWP_NOZORDER makes the null insertAfter irrelevant, and SWP_NOACTIVATE keeps the active window
// as it is.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// A null window stands for the screen, whose origin is (0,0). With origins (100,50) and (30,20)
// the shift is (70,30), so the point (5,5) becomes (75,35).
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT fromOrigin{0, 0};
  POINT toOrigin{0, 0};
  if ((from &&
       !platform::WithWindow(
           from, [&](WindowObject& w) { fromOrigin = platform::ClientOriginOnScreen(w); })) ||
      (to && !platform::WithWindow(
                 to, [&](WindowObject& w) { toOrigin = platform::ClientOriginOnScreen(w); }))) {
    return 0;
  }
  const int dx = fromOrigin.x - toOrigin.x;
  const int dy = fromOrigin.y - toOrigin.y;
  for (UINT i = 0; points && i < count; ++i) points[i].x += dx, points[i].y += dy;
  // Two windows with the same origin also answer 0, so a cleared last error is what tells that
  // success from an unknown window.
  SetLastError(ERROR_SUCCESS);
  return MAKELONG(dx, dy);
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  // Existence is checked here because the 0 that MapWindowPoints answers can be a valid shift.
  if (!point || !IsWindow(hwnd)) return FALSE;
  MapWindowPoints(nullptr, hwnd, point, 1);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  if (!point || !IsWindow(hwnd)) return FALSE;
  MapWindowPoints(hwnd, nullptr, point, 1);
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  return platform::WithWindow(hwnd,
                              [&](WindowObject& w) { platform::InvalidateLocked(w, rect, erase); });
}

// A rectangle that covers just part of the invalid area changes nothing; null validates
// everything.
BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  return platform::WithWindow(hwnd, [&](WindowObject& w) { platform::ValidateLocked(w, rect); });
}

// Reports the bounding rectangle of the invalid area without validating it; an empty rectangle is
// stored when nothing is invalid.
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL /*erase*/) {
  bool invalid = false;
  platform::WithWindow(hwnd, [&](WindowObject& w) {
    invalid = w.hasInvalid;
    if (rect) *rect = w.hasInvalid ? w.invalid : RECT{};
  });
  return invalid ? TRUE : FALSE;
}

// Paints at once instead of waiting for the queue. Whether painting is due is read under the lock,
// and WM_PAINT is sent after it is released. A hidden or fully valid window still answers TRUE.
BOOL UpdateWindow(HWND hwnd) {
  bool due = false;
  if (!platform::WithWindow(
          hwnd, [&](WindowObject& w) { due = w.hasInvalid && platform::IsVisibleLocked(w); })) {
    return FALSE;
  }
  if (due) SendMessageW(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  if (!paint || !platform::IsOwnThreadWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  *paint = PAINTSTRUCT{};
  bool erase = false;
  platform::WithWindow(hwnd, [&](WindowObject& w) {
    // Must come before the invalid area is read: when the window size has changed, this resizes
    // the surface and invalidates everything, and rcPaint has to include that.
    paint->hdc = platform::MakeDcLocked(w);
    paint->rcPaint = w.hasInvalid ? w.invalid : RECT{};
    // Saved before ValidateLocked, which clears erasePending along with the invalid area.
    erase = w.erasePending;
    platform::ValidateLocked(w, nullptr);
  });
  // As on Windows, painting reaches only the area that was invalid.
  const RECT& area = paint->rcPaint;
  if (paint->hdc) IntersectClipRect(paint->hdc, area.left, area.top, area.right, area.bottom);
  // A procedure that erases the background itself answers nonzero.
  paint->fErase = erase ? (platform::CallWindowProcedure(hwnd, WM_ERASEBKGND,
                                                         reinterpret_cast<WPARAM>(paint->hdc), 0)
                               ? FALSE
                               : TRUE)
                        : FALSE;
  return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (!paint) return FALSE;
  std::shared_ptr<WindowObject> window;
  {
    // The shared pointer keeps the window object alive for the presentation after the lock is
    // dropped.
    auto lock = platform::WindowTable::GetInstance().Lock();
    window = platform::WindowTable::GetInstance().FindShared(hwnd);
    if (window && window->threadId == GetCurrentThreadId()) {
      platform::ReleaseDcLocked(*window, paint->hdc);
    }
  }
  if (!window || window->threadId != GetCurrentThreadId()) return FALSE;
  // The surface changes only on this thread, so it can be presented without the lock.
  if (!window->messageOnly && !IsRectEmpty(&paint->rcPaint)) {
    // Drawing goes to the surface first; this is the step that brings the painted area to the
    // display. Message-only windows and empty paint areas skip it.
    platform::ActiveDisplayBackend().Present(hwnd, window->surface, paint->rcPaint);
  }
  return TRUE;
}

// Unlike BeginPaint, this leaves the invalid area alone and sets no clip. It can add to that area,
// because a size change makes MakeDcLocked resize the surface.
HDC GetDC(HWND hwnd) {
  HDC hdc = nullptr;
  if (!platform::IsOwnThreadWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  platform::WithWindow(hwnd, [&](WindowObject& w) { hdc = platform::MakeDcLocked(w); });
  return hdc;
}

// Answers 0 for a context that is not in this window's list, so a second release of the same
// handle does nothing.
int ReleaseDC(HWND hwnd, HDC hdc) {
  bool released = false;
  platform::WithWindow(hwnd,
                       [&](WindowObject& w) { released = platform::ReleaseDcLocked(w, hdc); });
  return released ? 1 : 0;
}

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR cursorName) {
  // Only system cursors: their ids are the handles.
  if (instance || !IS_INTRESOURCE(cursorName)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<HCURSOR>(const_cast<LPWSTR>(cursorName));
}

// The previous cursor is remembered per thread, so a thread's first call answers null.
HCURSOR SetCursor(HCURSOR cursor) {
  static thread_local HCURSOR current = nullptr;
  const HCURSOR previous = current;
  current = cursor;
  platform::ActiveDisplayBackend().SetCursorShape(reinterpret_cast<LPCWSTR>(cursor));
  return previous;
}
