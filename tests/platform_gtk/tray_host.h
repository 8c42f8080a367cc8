// A notification area on the virtual X server, as a desktop panel provides one: it owns the
// system-tray selection and embeds the icon windows that ask to dock.
#pragma once

#include "tests/platform_gtk/x_display_fixture.h"

namespace platform_test {

class TrayHost {
 public:
  static constexpr int kLeft = 700;
  static constexpr int kTop = 20;
  static constexpr int kIconSize = 32;

  explicit TrayHost(Display* x) : x_(x) {}
  ~TrayHost();
  TrayHost(const TrayHost&) = delete;
  TrayHost& operator=(const TrayHost&) = delete;

  // Takes the selection and announces the new manager.
  bool Start();
  // Embeds an icon that asked to dock since the last call; true once one is docked.
  bool ServeDockRequests();
  // No icon is docked any more (its program took it away).
  bool Empty();
  // A point on the docked icon, in screen coordinates: near its top-left corner, as the icon
  // may shrink to its own size after docking.
  POINT IconPoint() const { return POINT{kLeft + 4, kTop + 4}; }
  // The notification area's own window.
  Window panel() const { return panel_; }

 private:
  Display* const x_;
  Window panel_ = 0;
  Window icon_ = 0;
};

}  // namespace platform_test
