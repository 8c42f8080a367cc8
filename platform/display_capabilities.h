// What the display the launcher runs on can do, for the code above the platform layer to
// decide by instead of by which back end is active.
#pragma once

namespace platform {

// Who shows notification-area icons on this desktop.
enum class TrayHost { kNone, kXEmbed, kStatusNotifier };

struct DisplayCapabilities {
  TrayHost trayHost = TrayHost::kNone;
  // Whether a minimised window leaves the screen for a place the user restores it from (on
  // X11 a window manager must run). Where not, minimising leaves a window as it is.
  bool showsMinimisedWindows = true;
};

// The active display back end's capabilities as they are now (a panel may come or go). Any
// thread.
DisplayCapabilities GetDisplayCapabilities();

}  // namespace platform
