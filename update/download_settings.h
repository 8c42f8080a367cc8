#pragma once

#include <cstdint>
#include <string>

// Fixed values of the transfer engine that are settings rather than code.
struct DownloadSettings {
  // Built-in endpoints, used unless the endpoint overrides replace them.
  std::string directoryUrl = "https://gate.launcher.invalid/";
  std::string trackUrl =
      "https://track.launcher.invalid/track/json_track?token=000000000000000000000000";
  std::string activityUrl = "https://activity.launcher.invalid/v1/adjust";
  // Folder of "dltrace.log"; the trace is not written when empty.
  std::string saveFolder;
  // CA bundle that verifies the servers; empty: the system's store.
  std::string caBundlePath;
  // Size of one ranged transfer of a file.
  int64_t chunkSize = 33554432;
  // A transfer slower than lowSpeedBytes per second for lowSpeedSeconds fails; it has no total
  // time limit, so a large chunk on a slow line still completes.
  long lowSpeedBytes = 1;
  long lowSpeedSeconds = 60;
};
