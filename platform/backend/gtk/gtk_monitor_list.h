// The monitors of a GDK display as the window layer describes them.
#pragma once

#include <gdk/gdk.h>

#include <vector>

#include "platform/backend/display_backend.h"

namespace platform {

// Every monitor of the display, exactly one primary; a 1920x1080 one when GDK reports none.
// DPI is the screen's font resolution (96 when unset) times the monitor's scale factor.
std::vector<MonitorDesc> ReadMonitors(GdkDisplay* display);

}  // namespace platform
