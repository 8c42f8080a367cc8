#include "platform/monitor_layout.h"

#include <algorithm>
#include <climits>

#include "platform/win_monitor.h"
#include "platform/win_window.h"

namespace platform {

namespace {

int Primary(const std::vector<MonitorDesc>& monitors) {
  for (size_t i = 0; i < monitors.size(); ++i) {
    if (monitors[i].primary) return static_cast<int>(i);
  }
  return monitors.empty() ? -1 : 0;
}

long long DistanceSquared(const RECT& r, POINT p) {
  const long long dx = p.x < r.left ? r.left - p.x : (p.x >= r.right ? p.x - r.right + 1 : 0);
  const long long dy = p.y < r.top ? r.top - p.y : (p.y >= r.bottom ? p.y - r.bottom + 1 : 0);
  return dx * dx + dy * dy;
}

int Fallback(const std::vector<MonitorDesc>& monitors, POINT point, DWORD flags) {
  if (flags == MONITOR_DEFAULTTONULL) return -1;
  if (flags == MONITOR_DEFAULTTOPRIMARY) return Primary(monitors);
  int best = -1;
  long long bestDistance = LLONG_MAX;
  for (size_t i = 0; i < monitors.size(); ++i) {
    const long long d = DistanceSquared(monitors[i].bounds, point);
    if (d < bestDistance) bestDistance = d, best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

int MonitorLayout::ForPoint(const std::vector<MonitorDesc>& monitors, POINT point, DWORD flags) {
  for (size_t i = 0; i < monitors.size(); ++i) {
    if (PtInRect(&monitors[i].bounds, point)) return static_cast<int>(i);
  }
  return Fallback(monitors, point, flags);
}

int MonitorLayout::ForRect(const std::vector<MonitorDesc>& monitors, const RECT& rect,
                           DWORD flags) {
  int best = -1;
  long long bestArea = 0;
  for (size_t i = 0; i < monitors.size(); ++i) {
    RECT overlap{};
    if (!IntersectRect(&overlap, &monitors[i].bounds, &rect)) continue;
    const long long area =
        static_cast<long long>(overlap.right - overlap.left) * (overlap.bottom - overlap.top);
    if (area > bestArea) bestArea = area, best = static_cast<int>(i);
  }
  if (best >= 0) return best;
  return Fallback(monitors, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2},
                  flags);
}

HMONITOR MonitorLayout::Handle(int index) {
  return index < 0 ? nullptr : reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(index + 1));
}

int MonitorLayout::Index(HMONITOR monitor) {
  return static_cast<int>(reinterpret_cast<uintptr_t>(monitor)) - 1;
}

}  // namespace platform
