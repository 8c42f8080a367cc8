// Menus over the menu table; popup menus are shown by the display back end.
#include "platform/backend/display_backend.h"
#include "platform/user/menu_table.h"
#include "platform/win_error.h"
#include "platform/win_menu.h"
#include "platform/win_window.h"

using platform::MenuTable;

HMENU CreateMenu() { return MenuTable::GetInstance().Create(); }

HMENU CreatePopupMenu() { return MenuTable::GetInstance().Create(); }

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text) {
  const bool popup = flags == MF_POPUP;
  if ((flags != MF_STRING && !popup) || !text ||
      (popup && !MenuTable::GetInstance().Items(reinterpret_cast<HMENU>(item)))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!MenuTable::GetInstance().Append(menu, MenuTable::Item{flags, item, text})) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

BOOL DestroyMenu(HMENU menu) {
  if (MenuTable::GetInstance().Destroy(menu)) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND hwnd, LPTPMPARAMS) {
  const auto items = MenuTable::GetInstance().Items(menu);
  if (!items || !IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::vector<platform::MenuItemDesc> shown;
  for (const auto& item : *items) {
    if (item.flags & MF_POPUP) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    shown.push_back(platform::MenuItemDesc{static_cast<UINT>(item.id), item.text});
  }
  // The choice comes back as a posted message, never as this call's result.
  if (flags & TPM_RETURNCMD) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return platform::ActiveDisplayBackend().ShowPopupMenu(hwnd, shown, POINT{x, y}, flags) ? TRUE
                                                                                         : FALSE;
}
