// Message boxes, the folder browser and the tray icon: the Windows calls over the display
// back end's desktop services.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>

#include "platform/backend/display_backend.h"
#include "platform/user/icon_table.h"
#include "platform/win_desktop.h"
#include "platform/win_error.h"

namespace {

// The text of a fixed-size field, which need not be terminated.
std::wstring FieldText(const WCHAR* field, size_t capacity) {
  return std::wstring(field, wcsnlen(field, capacity));
}

}  // namespace

// A null caption becomes "Error", as on Windows, and a null text becomes empty, so the back end
// gets real strings for both.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  return platform::ActiveDisplayBackend().ShowMessageBox(owner, text ? text : L"",
                                                         caption ? caption : L"Error", type);
}

// Returns the chosen path itself in the guise of an item list. SHGetPathFromIDListEx casts it back
// to text, so the two must agree on this form, and the caller releases it with CoTaskMemFree.
PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* info) {
  if (!info) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::wstring path;
  // Without a chosen folder the result is null and the caller's display name buffer is not
  // written.
  if (!platform::ActiveDisplayBackend().ChooseFolder(
          info->hwndOwner, info->lpszTitle ? info->lpszTitle : L"", &path)) {
    return nullptr;
  }
  // The list is the path with its terminator, in memory that CoTaskMemFree releases.
  auto* list = static_cast<wchar_t*>(std::malloc((path.size() + 1) * sizeof(wchar_t)));
  if (!list) return nullptr;
  std::wmemcpy(list, path.c_str(), path.size() + 1);
  if (info->pszDisplayName) {
    // The display name is the last part of the path: "/data/games" gives "games", a path without a
    // separator is used whole, and one that ends in a separator gives an empty name.
    const size_t slash = path.find_last_of(L"/\\");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    // The caller's buffer must hold MAX_PATH characters; a longer name is cut to leave room for
    // the terminator.
    const size_t count = std::min<size_t>(name.size(), MAX_PATH - 1);
    std::wmemcpy(info->pszDisplayName, name.c_str(), count);
    info->pszDisplayName[count] = L'\0';
  }
  return reinterpret_cast<PIDLIST_ABSOLUTE>(list);
}

BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE list, LPWSTR path) {
  return SHGetPathFromIDListEx(list, path, MAX_PATH, GPFIDL_DEFAULT);
}

// Works on lists made by SHBrowseForFolderW, which are terminated wide strings. The capacity
// counts characters including the terminator: with 10, a path of 9 fits and one of 10 is refused.
// A refused path leaves an empty string, not a truncated one that could name another folder.
BOOL SHGetPathFromIDListEx(PCIDLIST_ABSOLUTE list, LPWSTR path, DWORD capacity, int /*flags*/) {
  if (!list || !path || capacity == 0) return FALSE;
  const auto* text = reinterpret_cast<const wchar_t*>(list);
  const size_t length = std::wcslen(text);
  if (length == 0 || length >= capacity) {
    path[0] = L'\0';
    return FALSE;  // a longer path does not fit the caller's buffer
  }
  std::wmemcpy(path, text, length + 1);
  return TRUE;
}

// Pairs with the malloc in SHBrowseForFolderW; the two have to change together. Null is allowed.
void CoTaskMemFree(LPVOID memory) { std::free(memory); }

BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data) {
  if (!data || !data->hWnd) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  platform::TrayIconDesc icon;
  icon.owner = data->hWnd;
  icon.id = data->uID;
  // A field counts only when its flag is set, since the caller may leave the others unfilled. An
  // unset flag gives 0 here and leaves tip and icon at their defaults.
  icon.callbackMessage = (data->uFlags & NIF_MESSAGE) ? data->uCallbackMessage : 0;
  if (data->uFlags & NIF_TIP) icon.tip = FieldText(data->szTip, std::size(data->szTip));
  if (data->uFlags & NIF_ICON) icon.icon = platform::IconTable::GetInstance().Pixels(data->hIcon);
  // The message goes through unchanged, so telling adding, changing and removing apart is left to
  // the back end.
  return platform::ActiveDisplayBackend().UpdateTrayIcon(message, icon) ? TRUE : FALSE;
}
