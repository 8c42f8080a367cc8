// A GTK menu item that posts its command to an owner window as WM_COMMAND when chosen.
#pragma once

#include <gtk/gtk.h>

#include "platform/backend/display_backend.h"

namespace platform {

// A new, floating menu item. Event thread.
GtkWidget* MakeCommandMenuItem(HWND owner, const MenuItemDesc& item);

}  // namespace platform
