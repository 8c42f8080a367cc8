// The headless display's desktop services as scriptable test doubles: message boxes and the
// folder browser answer what the test set, the clipboard is a text in memory, and tray icons
// are a list that a test can "click".
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/display_backend.h"

namespace platform {

class HeadlessDesktop {
 public:
  struct ShownBox {
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
  };

  // --- Scripting (any thread).
  // The button every later message box answers (IDOK until set).
  void SetMessageBoxAnswer(int id);
  std::vector<ShownBox> shownBoxes() const;
  // The folder every later browser answers; nullopt (the start) cancels.
  void SetFolderAnswer(std::optional<std::wstring> path);
  // The titles of the folder browsers shown, in order.
  std::vector<std::wstring> folderTitles() const;
  std::vector<TrayIconDesc> trayIcons() const;
  // Posts the icon's callback message as a user's mouse action on it would; false for an
  // unknown icon or one without a callback message.
  bool ClickTrayIcon(HWND owner, UINT id, UINT mouseMessage);
  struct ShownMenu {
    HWND owner = nullptr;
    std::vector<MenuItemDesc> items;
    POINT screen{};
    UINT alignment = 0;
  };
  std::vector<ShownMenu> shownMenus() const;
  // Chooses an item of the open menu as the user would: its command is posted to the owner
  // and the menu closes. False when no menu is open or it has no such item.
  bool ChooseMenuItem(UINT id);
  // The user closes the open menu without choosing.
  void DismissMenu();

  // --- The back end's services.
  int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type);
  bool ChooseFolder(const std::wstring& title, std::wstring* path);
  void SetClipboardText(const std::wstring& text);
  bool ClipboardText(std::wstring* text) const;
  bool UpdateTrayIcon(DWORD message, const TrayIconDesc& icon);
  void ShowPopupMenu(HWND owner, const std::vector<MenuItemDesc>& items, const POINT& screen,
                     UINT alignment);

 private:
  mutable std::mutex mutex_;  // guards every member below
  int boxAnswer_ = 1;         // IDOK
  std::vector<ShownBox> boxes_;
  std::optional<std::wstring> folderAnswer_;
  std::vector<std::wstring> folderTitles_;
  std::optional<std::wstring> clipboard_;
  std::vector<TrayIconDesc> trayIcons_;
  std::vector<ShownMenu> menus_;
  bool menuOpen_ = false;  // the last of menus_ is open
};

}  // namespace platform
