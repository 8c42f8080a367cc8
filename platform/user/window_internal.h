// Helpers shared by the window functions (module-internal).
#pragma once

#include <functional>

#include "platform/user/window_object.h"
#include "platform/user/window_table.h"

namespace platform {

// Runs `read` on the window under the table lock; false when the window is unknown (and the
// last error is ERROR_INVALID_WINDOW_HANDLE).
bool WithWindow(HWND hwnd, const std::function<void(WindowObject&)>& read);
// True when hwnd is a window of this process owned by the calling thread.
bool IsOwnThreadWindow(HWND hwnd);

// Screen position of the window's client origin.
POINT ClientOriginOnScreen(WindowObject& window);  // lock held
RECT ScreenRect(WindowObject& window);             // lock held

// Marks the whole client area (or `rect`) invalid and asks the queue for WM_PAINT.
void InvalidateLocked(WindowObject& window, const RECT* rect, bool erase);
void ValidateLocked(WindowObject& window, const RECT* rect);
// Recomputes whether the window wants WM_PAINT (visible with an invalid area).
void UpdatePaintRequestLocked(WindowObject& window);
bool IsVisibleLocked(WindowObject& window);

// Own-thread implementations that the cross-thread and cross-process paths also run.
BOOL ShowWindowHere(HWND hwnd, int cmdShow);
BOOL SetForegroundHere(HWND hwnd);
// Makes a top-level window the thread's active window, with WM_NCACTIVATE/WM_ACTIVATE.
void ActivateHere(HWND hwnd);
// Moves/sizes with WM_WINDOWPOSCHANGING/CHANGED.
BOOL SetWindowPosHere(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);

// A copy of the state that the show, activation and default-processing code decides on.
struct WindowSnapshot {
  bool visible = false;  // WS_VISIBLE of the window itself
  bool iconic = false;
  bool zoomed = false;
  bool topLevel = false;     // neither a child nor message-only
  bool activatable = false;  // top-level without WS_EX_NOACTIVATE
  HWND owner = nullptr;
  HWND parent = nullptr;
  RECT rect{};
};
// All false/null for an unknown window.
WindowSnapshot TakeSnapshot(HWND hwnd);

// Device contexts on the window's surface. MakeDcLocked resizes the surface to the client
// first; ReleaseDcs releases those of a window that is going away (outside the lock).
HDC MakeDcLocked(WindowObject& window);
bool ReleaseDcLocked(WindowObject& window, HDC hdc);
void ReleaseDcs(std::vector<HDC> dcs);

// WM_SETICON: keeps the window's icon of the kind (ICON_BIG or ICON_SMALL), shows a top-level
// window's icons on the display and answers the icon it replaced; null for another kind.
HICON ReplaceWindowIcon(HWND hwnd, WPARAM kind, HICON icon);
// WM_GETICON: the window's icon of the kind, or null.
HICON WindowIcon(HWND hwnd, WPARAM kind);

// Property names as keys: upper case, or "#<atom>" for an integer name.
std::wstring PropKey(LPCWSTR name);

// Copies `text` into a caller's buffer of `maxCount` characters (maxCount > 0), cut to fit and
// NUL-terminated; answers the characters copied.
int CopyToBuffer(const std::wstring& text, LPWSTR buffer, int maxCount);

}  // namespace platform
