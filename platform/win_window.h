// Window classes and windows: creation and destruction, window data and properties, state
// (visibility, focus, capture, activation), geometry and painting, and the window station
// that makes top-level windows of the user's other processes visible.
//
// Threads: a window belongs to the thread that created it. Functions that change a window
// (DestroyWindow, SetWindowPos, SetFocus, BeginPaint...) are called on that thread; the query
// functions and ShowWindow/SetForegroundWindow/PostMessageW/SendMessageW work from any
// thread and, for top-level windows, from any of the user's processes.
#pragma once

#include "platform/win_message.h"
#include "platform/win_types.h"

// --- Styles ------------------------------------------------------------------------------
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)

#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_LAYERED 0x00080000
#define WS_EX_NOACTIVATE 0x08000000L

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_DROPSHADOW 0x00020000

#define CW_USEDEFAULT (static_cast<int>(0x80000000))

#define HWND_TOP (reinterpret_cast<HWND>(0))
#define HWND_BOTTOM (reinterpret_cast<HWND>(1))
#define HWND_TOPMOST (reinterpret_cast<HWND>(-1))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(-2))
#define HWND_MESSAGE (reinterpret_cast<HWND>(-3))
#define HWND_BROADCAST (reinterpret_cast<HWND>(0xffff))

// --- ShowWindow --------------------------------------------------------------------------
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

// --- GetWindow, GetAncestor, window data -------------------------------------------------
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GW_ENABLEDPOPUP 6

#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3

#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_USERDATA (-21)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_ID (-12)
#define GWL_USERDATA (-21)

// --- SetWindowPos ------------------------------------------------------------------------
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400

// --- Cursors -----------------------------------------------------------------------------
#define MAKEINTATOM(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define IDC_IBEAM MAKEINTRESOURCEW(32513)
#define IDC_WAIT MAKEINTRESOURCEW(32514)
#define IDC_CROSS MAKEINTRESOURCEW(32515)
#define IDC_SIZENWSE MAKEINTRESOURCEW(32642)
#define IDC_SIZENESW MAKEINTRESOURCEW(32643)
#define IDC_SIZEWE MAKEINTRESOURCEW(32644)
#define IDC_SIZENS MAKEINTRESOURCEW(32645)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)
#define IDC_HAND MAKEINTRESOURCEW(32649)

// --- Structures --------------------------------------------------------------------------
struct WNDCLASSEXW {
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
  HICON hIconSm;
};
struct WNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};

struct CREATESTRUCTW {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
};
using LPCREATESTRUCTW = CREATESTRUCTW*;

struct WINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
};

struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

// hdc draws on the window's surface.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

using WNDENUMPROC = BOOL(CALLBACK*)(HWND, LPARAM);

// --- Classes -----------------------------------------------------------------------------
// Classes are per process. A registered class name is unique regardless of hInstance.
ATOM RegisterClassExW(const WNDCLASSEXW* wc);
ATOM RegisterClassW(const WNDCLASSW* wc);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);
BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* wc);
int GetClassNameW(HWND hwnd, LPWSTR className, int maxCount);

// --- Creation and destruction ------------------------------------------------------------
// Sends WM_NCCREATE and WM_CREATE (then WM_SIZE and WM_MOVE) before returning. FALSE from
// WM_NCCREATE or -1 from WM_CREATE destroys the window and returns null. A parent of
// HWND_MESSAGE makes a message-only window; a parent without WS_CHILD becomes the owner.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
// Destroys owned windows first, then sends WM_DESTROY (window before its children) and
// WM_NCDESTROY (children before the window). Only on the window's thread.
BOOL DestroyWindow(HWND hwnd);
LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcW(WNDPROC prevWndFunc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// --- Window data -------------------------------------------------------------------------
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR newLong);
LONG GetWindowLongW(HWND hwnd, int index);
LONG SetWindowLongW(HWND hwnd, int index, LONG newLong);
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
int GetWindowTextW(HWND hwnd, LPWSTR text, int maxCount);
BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE data);
// Works on another process's top-level window too.
HANDLE GetPropW(HWND hwnd, LPCWSTR name);
HANDLE RemovePropW(HWND hwnd, LPCWSTR name);

// --- Relations and the window station ----------------------------------------------------
// The desktop: its children (GW_CHILD) are the top-level windows of all the user's processes
// in z-order (most recently created or activated first). Message-only windows are not among
// them.
HWND GetDesktopWindow();
HWND GetWindow(HWND hwnd, UINT cmd);
HWND GetParent(HWND hwnd);
HWND GetAncestor(HWND hwnd, UINT flags);
BOOL IsChild(HWND parent, HWND hwnd);
BOOL EnumWindows(WNDENUMPROC enumFunc, LPARAM lParam);
// Top-level windows of all the user's processes; a null class or title matches any.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);
BOOL IsWindow(HWND hwnd);
// The deepest visible window at a screen point: the topmost visible top-level window there,
// then its visible child there, and so on; null when none is.
HWND WindowFromPoint(POINT point);
DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId);

// --- State -------------------------------------------------------------------------------
BOOL ShowWindow(HWND hwnd, int cmdShow);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
// Focus, capture and the active window are per thread, as on Windows.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
// The owned popup of hwnd that was active last, else hwnd itself.
HWND GetLastActivePopup(HWND hwnd);

// --- Geometry ----------------------------------------------------------------------------
// Windows have no non-client frame here: the client area is the window rectangle.
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Sends WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED; DefWindowProcW turns the latter into
// WM_MOVE and WM_SIZE.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
// The window's shape, in window coordinates. A region given to SetWindowRgn belongs to the
// window once the call succeeds (null: the whole rectangle again). GetWindowRgn copies the
// shape into an existing region: its kind, or ERROR (0) when the window has none.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw);
int GetWindowRgn(HWND hwnd, HRGN region);

// --- Painting ----------------------------------------------------------------------------
// The invalid area is kept as one bounding rectangle. A visible window with an invalid area
// receives WM_PAINT when its thread's queue is otherwise empty.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
// Sends WM_PAINT at once when the window has an invalid area.
BOOL UpdateWindow(HWND hwnd);
// The paint DC draws on the window's surface (resized to the client first), clipped to the
// area that was invalid, and is released by EndPaint.
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// A DC on the window's surface, on the window's thread; released by ReleaseDC or, at the
// latest, when the window is destroyed (a later ReleaseDC then answers 0).
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);

// Layered windows: the source pixels (premultiplied, with per-pixel alpha, times the blend's
// constant alpha) replace the window's surface; `destination` and `size` move and size the
// window first when given. Only ULW_ALPHA with AC_SRC_OVER and AC_SRC_ALPHA is supported; the
// screen DC and the colour key are not used. Only on the window's thread.
#define ULW_ALPHA 0x00000002
struct BLENDFUNCTION;
BOOL UpdateLayeredWindow(HWND hwnd, HDC screenDc, const POINT* destination, const SIZE* size,
                         HDC source, const POINT* sourcePoint, COLORREF colorKey,
                         const BLENDFUNCTION* blend, DWORD flags);

// --- Keyboard and mouse state -----------------------------------------------------------
#define VK_TAB 0x09
#define VK_SHIFT 0x10

// The state of a key as the calling thread's dispatched key messages left it: negative while
// the key is down.
SHORT GetKeyState(int virtualKey);
// The same state: keys reach this system only as the thread's dispatched key messages.
SHORT GetAsyncKeyState(int virtualKey);
// The pointer position (screen coordinates) of the last mouse message the calling thread
// dispatched.
BOOL GetCursorPos(LPPOINT point);

// Mouse tracking: after TME_HOVER the tracked window gets WM_MOUSEHOVER (lParam: the client
// point) once the mouse rested on it for dwHoverTime milliseconds; after TME_LEAVE it gets
// WM_MOUSELEAVE when the calling thread dispatches a mouse message to another window. Each
// request ends with its message. Only on the window's thread.
#define TME_HOVER 0x00000001
#define TME_LEAVE 0x00000002
#define HOVER_DEFAULT 0xFFFFFFFF
struct TRACKMOUSEEVENT {
  DWORD cbSize;
  DWORD dwFlags;
  HWND hwndTrack;
  DWORD dwHoverTime;
};
using LPTRACKMOUSEEVENT = TRACKMOUSEEVENT*;
BOOL _TrackMouseEvent(LPTRACKMOUSEEVENT track);

// --- Cursor ------------------------------------------------------------------------------
// System cursors only (instance null, an IDC_* id); the display back end shows them.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR cursorName);
HCURSOR SetCursor(HCURSOR cursor);

// --- Icons -------------------------------------------------------------------------------
// An icon of the executable's ICON resources (icon files whose images are stored as PNG),
// drawn at cx x cy from the image of the file that fits that size best. Only shared loads
// (LR_SHARED) are offered: the same resource at the same size gives the same handle, which
// lives as long as the process and is never destroyed. Both sizes must be given.
#define IMAGE_ICON 1
#define LR_SHARED 0x00008000
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
// WM_SETICON and WM_GETICON's wParam. The default window procedure keeps a window's icons
// (WM_SETICON answers the one it replaced) and the display back end shows them.
#define ICON_SMALL 0
#define ICON_BIG 1

// The classic light scheme's colour of a display element (COLOR_WINDOW and the like); black
// for an index it does not know.
#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_GRAYTEXT 17
COLORREF GetSysColor(int index);

// --- Rectangles --------------------------------------------------------------------------
BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL InflateRect(LPRECT rect, int dx, int dy);
// Return FALSE (and an empty *dst) when the result is empty.
BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b);
BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b);
