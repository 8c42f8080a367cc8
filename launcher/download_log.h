// The download statistics, kept in save\Log.json.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

class DownloadLog {
 public:
  // Copies every member of `root` whose value has the expected type into its field.
  void ReadFrom(const Json::Value& root);
  Json::Value ToJson() const;

  bool operator==(const DownloadLog& other) const = default;

  bool firstInstall = true;
  uint64_t downloadSize = 0;
  uint64_t downloadSpeed = 0;
  uint64_t downloadTime = 0;
  // Read from the file and written back unchanged.
  std::string downloadVersion;
};
