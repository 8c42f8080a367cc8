// The main window's icon in the notification area, with its two-item popup menu. Mouse
// actions on the icon arrive at the owner as TrayNotify (2025); a chosen menu item arrives as
// WM_COMMAND and is forwarded to the owner as the item's own message. UI thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows.h"

class TrayIcon {
 public:
  static constexpr UINT kNotifyMessage = 2025;

  TrayIcon() = default;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon();

  // Shows the icon for the owner window.
  void Add(HWND owner);
  // Makes the menu bar and the popup menu anew with the items (command id, caption).
  void BuildMenu(const std::vector<std::pair<UINT, std::wstring>>& items);
  // Appends a string item to the popup menu; its command is forwarded only when that worked.
  void AddItem(UINT id, const std::wstring& caption);
  // Forgets the items and destroys both menus.
  void Clear();
  // Clear, then removes the icon.
  void Remove();

  // TrayNotify's lParam: a double-click shows the owner, a right press opens the menu.
  void OnNotify(LPARAM lParam);
  // WM_COMMAND's wParam: true, after sending the item's message to the owner, when it is a
  // command of this menu.
  bool OnCommand(WPARAM wParam);

 private:
  std::unique_ptr<NOTIFYICONDATAW> data_;
  HWND owner_ = nullptr;
  HMENU menuBar_ = nullptr;
  HMENU popup_ = nullptr;
  std::map<UINT, std::wstring> captions_;
};
