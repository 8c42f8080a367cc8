// The window station of this process: the listener that answers the user's other
// processes about this process's top-level windows, and the merged view of all of them.
#pragma once

#include <vector>

#include "platform/station/station_client.h"

namespace platform {

class WindowStation {
 public:
  // Starts answering on this process's socket (once; called when a top-level window is made).
  static void EnsureListening();
  // Top-level windows of all the user's processes, z-order first (most recent stamp).
  static std::vector<StationWindow> TopLevelWindows();
};

}  // namespace platform
