/*
 * Plays the user's part in desktop services: each request is recorded and answered at once from
 * values a test set beforehand, so nothing blocks. Tray clicks and menu choices go the other way,
 * as messages posted to the owning window. All state sits behind one mutex, and the list queries
 * return copies that later calls do not change.
 */
#include "platform/backend/headless/headless_desktop.h"

#include <algorithm>

#include "platform/win_desktop.h"
#include "platform/win_message.h"

namespace platform {

void HeadlessDesktop::SetMessageBoxAnswer(int id) {
  std::lock_guard lock(mutex_);
  boxAnswer_ = id;
}

std::vector<HeadlessDesktop::ShownBox> HeadlessDesktop::shownBoxes() const {
  std::lock_guard lock(mutex_);
  return boxes_;
}

void HeadlessDesktop::SetFolderAnswer(std::optional<std::wstring> path) {
  std::lock_guard lock(mutex_);
  folderAnswer_ = std::move(path);
}

std::vector<std::wstring> HeadlessDesktop::folderTitles() const {
  std::lock_guard lock(mutex_);
  return folderTitles_;
}

std::vector<TrayIconDesc> HeadlessDesktop::trayIcons() const {
  std::lock_guard lock(mutex_);
  return trayIcons_;
}

bool HeadlessDesktop::ClickTrayIcon(HWND owner, UINT id, UINT mouseMessage) {
  UINT callback = 0;
  {
    std::lock_guard lock(mutex_);
    for (const auto& icon : trayIcons_) {
      // Copies the callback out under the lock, so the post below runs with mutex_ released. It
      // stays 0 for an unknown icon, which then posts nothing.
      if (icon.owner == owner && icon.id == id) callback = icon.callbackMessage;
    }
  }
  // The icon id travels as wParam and the mouse message as lParam.
  return callback != 0 && PostMessageW(owner, callback, id, mouseMessage);
}

std::vector<HeadlessDesktop::ShownMenu> HeadlessDesktop::shownMenus() const {
  std::lock_guard lock(mutex_);
  return menus_;
}

bool HeadlessDesktop::ChooseMenuItem(UINT id) {
  HWND owner = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (!menuOpen_) return false;
    // An open menu implies that menus_ is not empty, since ShowPopupMenu adds the entry before
    // setting the flag; back() relies on that order.
    for (const auto& item : menus_.back().items) {
      if (item.id == id) owner = menus_.back().owner;
    }
    // An id that the menu lacks leaves it open, so a test can still choose another item.
    if (!owner) return false;
    menuOpen_ = false;
  }
  return PostMessageW(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void HeadlessDesktop::DismissMenu() {
  std::lock_guard lock(mutex_);
  menuOpen_ = false;
}

void HeadlessDesktop::ShowPopupMenu(HWND owner, const std::vector<MenuItemDesc>& items,
                                    const POINT& screen, UINT alignment) {
  std::lock_guard lock(mutex_);
  menus_.push_back(ShownMenu{owner, items, screen, alignment});
  // One flag serves the newest menu only: showing a second menu puts the first out of reach of
  // ChooseMenuItem, though it stays in the record.
  menuOpen_ = true;
}

int HeadlessDesktop::ShowMessageBox(HWND owner, const std::wstring& text,
                                    const std::wstring& caption, UINT type) {
  std::lock_guard lock(mutex_);
  boxes_.push_back(ShownBox{owner, text, caption, type});
  // The answer does not depend on the buttons in type, so a test of a yes/no box has to set IDYES
  // or IDNO first.
  return boxAnswer_;
}

bool HeadlessDesktop::ChooseFolder(const std::wstring& title, std::wstring* path) {
  std::lock_guard lock(mutex_);
  // The title is recorded before the answer is looked at, so cancelled browsers are listed too.
  folderTitles_.push_back(title);
  if (!folderAnswer_) return false;
  *path = *folderAnswer_;
  return true;
}

void HeadlessDesktop::SetClipboardText(const std::wstring& text) {
  std::lock_guard lock(mutex_);
  clipboard_ = text;
}

bool HeadlessDesktop::ClipboardText(std::wstring* text) const {
  std::lock_guard lock(mutex_);
  // A clipboard set to an empty text still returns true; false means that no text was ever set.
  if (!clipboard_) return false;
  *text = *clipboard_;
  return true;
}

bool HeadlessDesktop::UpdateTrayIcon(DWORD message, const TrayIconDesc& icon) {
  std::lock_guard lock(mutex_);
  // Owner and id together identify an icon, so two windows may both use id 1. Adding the same pair
  // twice returns false the second time and keeps the first entry.
  const auto it = std::find_if(trayIcons_.begin(), trayIcons_.end(), [&](const TrayIconDesc& d) {
    return d.owner == icon.owner && d.id == icon.id;
  });
  const bool known = it != trayIcons_.end();
  switch (message) {
    case NIM_ADD:
      if (known) return false;
      trayIcons_.push_back(icon);
      return true;
    case NIM_MODIFY:
      // Replaces the whole entry rather than merging fields, so anything left unset in icon is
      // lost from the record.
      if (known) *it = icon;
      return known;
    case NIM_DELETE:
      if (known) trayIcons_.erase(it);
      return known;
    default:
      return false;
  }
}

}  // namespace platform
