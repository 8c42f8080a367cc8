// Desktop services that come from the display back end: message boxes, the clipboard, the
// shell's folder browser and the notification-area (tray) icon.
#pragma once

#include "platform/com/com_types.h"
#include "platform/win_types.h"

// --- MessageBoxW: modal; blocks the calling thread until a button is chosen.
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_ICONERROR 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONWARNING 0x00000030u
#define MB_ICONINFORMATION 0x00000040u
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// --- Clipboard: text only (CF_UNICODETEXT, and CF_TEXT as UTF-8). Data handles are
// GlobalAlloc blocks; SetClipboardData takes ownership, GetClipboardData's block belongs to
// the clipboard until the next call.
#define CF_TEXT 1
#define CF_UNICODETEXT 13
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
BOOL IsClipboardFormatAvailable(UINT format);
HANDLE GetClipboardData(UINT format);
HANDLE SetClipboardData(UINT format, HANDLE data);

// --- The folder browser. An item list is our own allocation holding the chosen path; free it
// with CoTaskMemFree.
#ifndef MAX_PATH
#define MAX_PATH 260
#endif
#define BIF_RETURNONLYFSDIRS 0x00000001u
#define BIF_DONTGOBELOWDOMAIN 0x00000002u
#define BIF_NEWDIALOGSTYLE 0x00000040u
struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using PIDLIST_ABSOLUTE = ITEMIDLIST*;
using PCIDLIST_ABSOLUTE = const ITEMIDLIST*;
using BFFCALLBACK = int (*)(HWND, UINT, LPARAM, LPARAM);
struct BROWSEINFOW {
  HWND hwndOwner;
  PCIDLIST_ABSOLUTE pidlRoot;
  LPWSTR pszDisplayName;
  LPCWSTR lpszTitle;
  UINT ulFlags;
  BFFCALLBACK lpfn;
  LPARAM lParam;
  int iImage;
};
// Blocks the calling thread (a thread of its own, not the UI thread) until the user answers;
// null when cancelled.
PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* info);
// Copies the path (at most MAX_PATH characters with the terminator); FALSE for a null list.
BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE list, LPWSTR path);
// The same into a buffer of `capacity` characters, for paths longer than MAX_PATH.
#define GPFIDL_DEFAULT 0x0000
BOOL SHGetPathFromIDListEx(PCIDLIST_ABSOLUTE list, LPWSTR path, DWORD capacity, int flags);
void CoTaskMemFree(LPVOID memory);

// --- The notification-area icon. Mouse actions on it are posted to hWnd as
// uCallbackMessage with wParam = uID and the mouse message in lParam's low word.
#define NIM_ADD 0x00000000u
#define NIM_MODIFY 0x00000001u
#define NIM_DELETE 0x00000002u
#define NIF_MESSAGE 0x00000001u
#define NIF_ICON 0x00000002u
#define NIF_TIP 0x00000004u
#define NIF_INFO 0x00000010u
struct NOTIFYICONDATAW {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  WCHAR szTip[128];
  DWORD dwState;
  DWORD dwStateMask;
  WCHAR szInfo[256];
  UINT uTimeout;
  WCHAR szInfoTitle[64];
  DWORD dwInfoFlags;
  GUID guidItem;
  HICON hBalloonIcon;
};
BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data);
