// Menus as the tray icon uses them: a menu bar or popup menu of string items and popup
// entries, and a popup menu shown at a screen point. The chosen item's command reaches the
// owner window as a posted WM_COMMAND (wParam = the item's id, lParam 0).
#pragma once

#include "platform/win_types.h"

#define MF_STRING 0x00000000u
#define MF_POPUP 0x00000010u

#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_TOPALIGN 0x0000u
#define TPM_VCENTERALIGN 0x0010u
#define TPM_BOTTOMALIGN 0x0020u
#define TPM_RETURNCMD 0x0100u

struct TPMPARAMS {
  UINT cbSize;
  RECT rcExclude;
};
using LPTPMPARAMS = TPMPARAMS*;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// MF_STRING: a string item whose command is `item`; MF_POPUP: an entry opening the popup
// menu whose handle is `item`. Other flags are refused.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text);
// Destroys the menu and the popup menus it opens.
BOOL DestroyMenu(HMENU menu);
// Shows a popup menu of string items at (x, y) (screen coordinates; the TPM_* alignment says
// which corner is there) and returns at once; the choice is posted to hwnd later. The items
// are copied: the menu may be destroyed while it is shown. TPM_RETURNCMD and menus with
// popup entries are refused.
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND hwnd, LPTPMPARAMS params);
