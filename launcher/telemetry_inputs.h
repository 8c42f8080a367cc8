// The values a telemetry event takes from the launcher context, the settings, the system and
// the download manager. The reporter gathers one of these on the worker thread when an event is
// built, so every member is read at that moment.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct TelemetryInputs {
  // GetUtcDateTime: "YYYY-MM-DD" and "hh:mm:ss", one reading for event_date and event_time.
  std::string utcDate;
  std::string utcTime;
  // Seconds since 1970 for the activity's created_at.
  int64_t unixSeconds = 0;

  std::string deviceId;     // pc_id
  std::string machineGuid;  // idfa, machine_guid and the activity uuid
  std::string gid;          // contents of gid.txt: channel / gid
  std::string localGameVersion;
  std::string targetGameVersion;
  std::string remoteVersion;  // "version" of the map fetched last from the content servers
  std::string preDownloadVersion;

  // Settings, read under the context's lock by whoever fills this record.
  std::string languageCode;
  std::string gamePath;  // UTF-8
  int downloadSpeed = 0;

  std::string launcherDir;  // the launcher's folder, ending in a separator, UTF-8
  std::string localIp;
  std::string systemLanguage;  // language code the UI framework currently uses
  std::string productName;
  std::string cpuName;
  std::string systemVersion;
  std::optional<std::string> country;  // absent when the locale cannot be read
  std::optional<int64_t> freeBytes;    // bytes free on the game folder's volume

  // Download statistics of the download manager.
  int64_t minSpeed = 0;  // bytes per second
  int64_t maxSpeed = 0;
  std::string slowestPath;

  // Whether the game's single-instance mutex is held; asked only by the pre-download rule.
  std::function<bool()> isGameRunning;
};
