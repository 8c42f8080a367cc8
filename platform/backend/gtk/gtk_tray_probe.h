// Which kind of notification area the desktop offers right now.
#pragma once

#include <gdk/gdk.h>

#include "platform/display_capabilities.h"

namespace platform {

// A StatusNotifierWatcher on the session bus wins over an XEmbed notification area (the
// _NET_SYSTEM_TRAY selection of the default screen has an owner); neither gives kNone. Event
// thread.
TrayHost ProbeTrayHost(GdkDisplay* display);

}  // namespace platform
