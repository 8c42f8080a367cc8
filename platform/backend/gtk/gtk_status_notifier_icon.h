// A tray icon as a StatusNotifierItem (libayatana-appindicator), for desktops whose panel
// hosts those (most current ones, Wayland sessions included). The host draws the icon and
// opens its menu on a click itself, so the menu is handed over in advance: it holds the items
// that the owner shows for the icon. A middle click chooses the first item. Event thread only.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "platform/backend/display_backend.h"

struct _AppIndicator;

namespace platform {

class GtkStatusNotifierIcon {
 public:
  // `id` names the item on the bus; unique within the process.
  GtkStatusNotifierIcon(const std::string& id, const std::wstring& tip);
  ~GtkStatusNotifierIcon();
  GtkStatusNotifierIcon(const GtkStatusNotifierIcon&) = delete;
  GtkStatusNotifierIcon& operator=(const GtkStatusNotifierIcon&) = delete;

  void SetTip(const std::wstring& tip);
  // The icon "<folder>/<name>.png"; an empty folder goes back to the default icon.
  void SetIcon(const std::string& folder, const std::string& name);
  const std::string& id() const { return id_; }
  // The host's menu becomes these items; a chosen item is posted to owner as WM_COMMAND.
  void SetMenu(HWND owner, const std::vector<MenuItemDesc>& items);
  bool hasMenu() const { return hasMenu_; }

 private:
  const std::string id_;
  _AppIndicator* indicator_ = nullptr;  // owned reference
  bool hasMenu_ = false;
};

}  // namespace platform
