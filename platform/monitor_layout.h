// Monitor lookups over the active display back end's monitor list.
#pragma once

#include <vector>

#include "platform/backend/display_backend.h"

namespace platform {

class MonitorLayout {
 public:
  // Index of the monitor that shares most area with the rectangle (or contains the point);
  // -1 when none does and flags is MONITOR_DEFAULTTONULL.
  static int ForRect(const std::vector<MonitorDesc>& monitors, const RECT& rect, DWORD flags);
  static int ForPoint(const std::vector<MonitorDesc>& monitors, POINT point, DWORD flags);
  static HMONITOR Handle(int index);
  static int Index(HMONITOR monitor);
};

}  // namespace platform
