/*
 * Builds a menu item whose "activate" signal posts WM_COMMAND to the owner. Owner and id travel in
 * a small heap record that belongs to the signal connection.
 */
#include "platform/backend/gtk/gtk_menu_command.h"

#include "platform/kernel/utf_convert.h"
#include "platform/win_message.h"

namespace platform {

namespace {

// What a menu item posts when chosen.
struct MenuCommand {
  HWND owner;
  UINT id;
};

void PostMenuCommand(GtkMenuItem*, gpointer data) {
  const auto* command = static_cast<MenuCommand*>(data);
  PostMessageW(command->owner, WM_COMMAND, MAKEWPARAM(command->id, 0), 0);
}

// GLib calls this when the handler goes away, which includes the item's destruction, so the record
// lives exactly as long as its connection.
void DeleteMenuCommand(gpointer data, GClosure*) { delete static_cast<MenuCommand*>(data); }

}  // namespace

GtkWidget* MakeCommandMenuItem(HWND owner, const MenuItemDesc& item) {
  GtkWidget* entry = gtk_menu_item_new_with_label(WideToUtf8(item.text).c_str());
  g_signal_connect_data(entry, "activate", G_CALLBACK(&PostMenuCommand),
                        new MenuCommand{owner, item.id}, &DeleteMenuCommand,
                        static_cast<GConnectFlags>(0));
  return entry;
}

}  // namespace platform
