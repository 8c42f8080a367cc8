// What the active display can do beyond windows, for callers that degrade by it.
#pragma once

namespace platform {

// Where a notification-area icon can show: a StatusNotifierItem host on the session bus, an
// XEmbed notification area, or nowhere.
enum class TrayHost { kNone, kXEmbed, kStatusNotifier };

struct DisplayCapabilities {
  TrayHost trayHost = TrayHost::kNone;
};

// The active display back end's capabilities as they are now. Any thread.
DisplayCapabilities GetDisplayCapabilities();

}  // namespace platform
