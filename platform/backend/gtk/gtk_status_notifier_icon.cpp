/*
 * Wraps one AppIndicator: the constructor creates it and makes it active, the setters change its
 * title, icon and menu, and the destructor hides it and drops the reference. Menu items come from
 * MakeCommandMenuItem, so a choice reaches the owner as a posted message.
 */
#include "platform/backend/gtk/gtk_status_notifier_icon.h"

#include <libayatana-appindicator/app-indicator.h>

#include "platform/backend/gtk/gtk_menu_command.h"
#include "platform/kernel/utf_convert.h"

namespace platform {

namespace {
constexpr char kDefaultIcon[] = "applications-games";
}  // namespace

GtkStatusNotifierIcon::GtkStatusNotifierIcon(const std::string& id, const std::wstring& tip)
    : id_(id),
      indicator_(
          app_indicator_new(id.c_str(), kDefaultIcon, APP_INDICATOR_CATEGORY_APPLICATION_STATUS)) {
  SetTip(tip);
  // The item is only shown once it has a menu; it starts with an empty one.
  app_indicator_set_menu(indicator_, GTK_MENU(gtk_menu_new()));
  app_indicator_set_status(indicator_, APP_INDICATOR_STATUS_ACTIVE);
}

GtkStatusNotifierIcon::~GtkStatusNotifierIcon() {
  // Takes the item off the panel before our reference goes, in case the object outlives it.
  app_indicator_set_status(indicator_, APP_INDICATOR_STATUS_PASSIVE);
  g_object_unref(indicator_);
}

void GtkStatusNotifierIcon::SetTip(const std::wstring& tip) {
  app_indicator_set_title(indicator_, WideToUtf8(tip).c_str());
}

void GtkStatusNotifierIcon::SetIcon(const std::string& folder, const std::string& name) {
  if (folder.empty()) {
    app_indicator_set_icon_full(indicator_, kDefaultIcon, "");
    return;
  }
  // The folder is set before the name, so that the name is looked up in the right place.
  app_indicator_set_icon_theme_path(indicator_, folder.c_str());
  app_indicator_set_icon_full(indicator_, name.c_str(), "");
}

// Builds a whole new menu each time instead of editing the old one.
void GtkStatusNotifierIcon::SetMenu(HWND owner, const std::vector<MenuItemDesc>& items) {
  GtkWidget* menu = gtk_menu_new();
  GtkWidget* first = nullptr;
  for (const auto& item : items) {
    GtkWidget* entry = MakeCommandMenuItem(owner, item);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
    if (first == nullptr) first = entry;
  }
  gtk_widget_show_all(menu);
  app_indicator_set_menu(indicator_, GTK_MENU(menu));
  if (first != nullptr) app_indicator_set_secondary_activate_target(indicator_, first);
  // Stays false for the constructor's placeholder menu, but an empty list passed here does count
  // as a menu.
  hasMenu_ = true;
}

}  // namespace platform
