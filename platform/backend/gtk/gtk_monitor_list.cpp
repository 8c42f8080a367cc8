/*
 * Copies geometry, work area and scale of each GDK monitor into a list, then repairs the list so
 * that it is never empty and has exactly one primary.
 */
#include "platform/backend/gtk/gtk_monitor_list.h"

#include <cmath>

namespace platform {

namespace {

// Right and bottom are exclusive: x 1920 with width 1280 gives right 3200.
RECT ToRect(const GdkRectangle& r) { return RECT{r.x, r.y, r.x + r.width, r.y + r.height}; }

}  // namespace

std::vector<MonitorDesc> ReadMonitors(GdkDisplay* display) {
  std::vector<MonitorDesc> monitors;
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  const double resolution = gdk_screen_get_resolution(gdk_display_get_default_screen(display));
  // GDK reports -1 when no resolution is set.
  const double baseDpi = resolution > 0 ? resolution : 96.0;
  const int count = gdk_display_get_n_monitors(display);
  for (int i = 0; i < count; ++i) {
    GdkMonitor* monitor = gdk_display_get_monitor(display, i);
    GdkRectangle geometry{};
    GdkRectangle work{};
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work);
    MonitorDesc desc;
    desc.bounds = ToRect(geometry);
    desc.work = ToRect(work);
    // A resolution of 96 at scale factor 2 gives 192.
    desc.dpi = static_cast<int>(std::lround(baseDpi * gdk_monitor_get_scale_factor(monitor)));
    desc.primary = monitor == primary;
    monitors.push_back(desc);
  }
  if (monitors.empty()) {
    MonitorDesc fallback;
    fallback.bounds = fallback.work = RECT{0, 0, 1920, 1080};
    monitors.push_back(fallback);
  }
  // Keeps the first primary and clears later ones; without one, the front monitor takes the role.
  bool seen = false;
  for (auto& monitor : monitors) {
    monitor.primary = monitor.primary && !seen;
    seen = seen || monitor.primary;
  }
  if (!seen) monitors.front().primary = true;
  return monitors;
}

}  // namespace platform
