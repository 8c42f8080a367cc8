#include "platform/station/window_station.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/station/station_server.h"
#include "platform/user/window_table.h"

namespace platform {

void WindowStation::EnsureListening() {
  // Stopped at exit, which also removes the socket.
  static StationServer server;
}

std::vector<StationWindow> WindowStation::TopLevelWindows() {
  std::vector<StationWindow> windows = StationClient::ListOtherProcesses();
  {
    auto lock = WindowTable::Instance().Lock();
    for (HWND hwnd : WindowTable::Instance().TopLevel()) {
      windows.push_back(StationWindow{hwnd, WindowTable::Instance().Find(hwnd)->zStamp});
    }
  }
  std::stable_sort(
      windows.begin(), windows.end(),
      [](const StationWindow& a, const StationWindow& b) { return a.zStamp > b.zStamp; });
  return windows;
}

}  // namespace platform
