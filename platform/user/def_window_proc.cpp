// The default window procedure: what a window gets for the messages it does not handle.
#include "platform/backend/display_backend.h"
#include "platform/user/window_dispatch.h"
#include "platform/user/window_internal.h"
#include "platform/win_keys.h"

using platform::WindowObject;

namespace {

using Placement = platform::WindowSnapshot;

Placement Read(HWND hwnd) { return platform::TakeSnapshot(hwnd); }

LRESULT SystemCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      return SendMessageW(hwnd, WM_CLOSE, 0, 0);
    case SC_MINIMIZE:
      ShowWindow(hwnd, SW_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      ShowWindow(hwnd, SW_MAXIMIZE);
      return 0;
    case SC_RESTORE:
      ShowWindow(hwnd, SW_RESTORE);
      return 0;
    case SC_MOVE:
      platform::ActiveDisplayBackend().BeginDrag(hwnd, HTCAPTION);
      return 0;
    case SC_SIZE:
      // The low bits name the edge (1 = left ... 8 = bottom right), as HT* codes minus 9.
      platform::ActiveDisplayBackend().BeginDrag(hwnd, static_cast<int>(command & 0x000F) + 9);
      return 0;
    default:
      (void)lParam;
      return 0;
  }
}

}  // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCREATE:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      return SystemCommand(hwnd, wParam, lParam);
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the top-level window through its system menu's command.
      if (wParam == VK_F4 && (lParam & (1 << 29)) != 0) {
        SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(hwnd, &paint);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 0;  // nothing painted: BeginPaint reports fErase
    case WM_NCACTIVATE:
      return TRUE;
    case WM_NCHITTEST: {
      RECT rect{};
      GetWindowRect(hwnd, &rect);
      const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      return PtInRect(&rect, point) ? HTCLIENT : HTNOWHERE;
    }
    case WM_NCLBUTTONDOWN:
      if (wParam == HTCAPTION || (wParam >= HTLEFT && wParam <= HTBOTTOMRIGHT)) {
        platform::ActiveDisplayBackend().BeginDrag(hwnd, static_cast<int>(wParam));
      }
      return 0;
    case WM_NCLBUTTONDBLCLK:
      if (wParam == HTCAPTION) ShowWindow(hwnd, IsZoomed(hwnd) ? SW_RESTORE : SW_MAXIMIZE);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(hwnd);
      return 0;
    case WM_MOUSEACTIVATE:
      return 1;  // MA_ACTIVATE
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        WNDCLASSEXW info{};
        wchar_t name[256] = {};
        GetClassNameW(hwnd, name, 256);
        info.cbSize = sizeof(info);
        if (GetClassInfoExW(nullptr, name, &info) && info.hCursor) SetCursor(info.hCursor);
        return info.hCursor ? TRUE : FALSE;
      }
      return FALSE;
    case WM_CONTEXTMENU: {
      // A child passes the request to its parent; a top-level window has no menu.
      const HWND parent = Read(hwnd).parent;
      return parent ? SendMessageW(parent, WM_CONTEXTMENU, wParam, lParam) : 0;
    }
    case WM_WINDOWPOSCHANGED: {
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (!pos) return 0;
      const Placement placement = Read(hwnd);
      if (!(pos->flags & SWP_NOMOVE)) {
        platform::CallWindowProcedure(hwnd, WM_MOVE, 0,
                                      MAKELPARAM(placement.rect.left, placement.rect.top));
      }
      if (!(pos->flags & SWP_NOSIZE) || (pos->flags & SWP_FRAMECHANGED)) {
        const WPARAM kind = placement.iconic   ? SIZE_MINIMIZED
                            : placement.zoomed ? SIZE_MAXIMIZED
                                               : SIZE_RESTORED;
        platform::CallWindowProcedure(hwnd, WM_SIZE, kind,
                                      MAKELPARAM(placement.rect.right - placement.rect.left,
                                                 placement.rect.bottom - placement.rect.top));
      }
      return 0;
    }
    case WM_GETTEXTLENGTH: {
      wchar_t text[1024];
      return GetWindowTextW(hwnd, text, 1024);
    }
    case WM_GETTEXT:
      return GetWindowTextW(hwnd, reinterpret_cast<LPWSTR>(lParam), static_cast<int>(wParam));
    case WM_SETTEXT:
      return SetWindowTextW(hwnd, reinterpret_cast<LPCWSTR>(lParam));
    case WM_SETICON:
      return reinterpret_cast<LRESULT>(
          platform::ReplaceWindowIcon(hwnd, wParam, reinterpret_cast<HICON>(lParam)));
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(platform::WindowIcon(hwnd, wParam));
    default:
      return 0;
  }
}
