/*
 * Merges the top-level windows of the user's other processes with this process's own into one list
 * sorted by stamp, and keeps the one listener that answers those processes.
 */
#include "platform/station/window_station.h"

#include <algorithm>

#include "platform/station/station_server.h"
#include "platform/user/station_link.h"

namespace platform {

void WindowStation::EnsureListening() {
  // Stopped at exit, which also removes the socket.
  static StationServer server;
}

std::vector<StationWindow> WindowStation::TopLevelWindows() {
  std::vector<StationWindow> windows = StationClient::ListOtherProcesses();
  const std::vector<StationWindow> local = LocalTopLevelWindows();
  windows.insert(windows.end(), local.begin(), local.end());
  // Equal stamps keep the merged order: other processes first, then local.
  std::stable_sort(
      windows.begin(), windows.end(),
      [](const StationWindow& a, const StationWindow& b) { return a.zStamp > b.zStamp; });
  return windows;
}

}  // namespace platform
