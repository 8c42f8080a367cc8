// Turns an installed file and the downloaded patch beside the new file (new file + ".patch")
// into the new file, in memory (patch option 1) or streamed (above 1).
#pragma once

#include <string>

#include "update/version_map.h"

class UpdateFilePatch {
 public:
  // Patches are used when the option is above 0 and the pass's patch list is not empty.
  UpdateFilePatch(int patchOption, const VersionMap& patches);

  bool Uses(const std::string& path) const { return enabled && patches.count(path) != 0; }
  // True on success; otherwise `code` is what the failure reports: 10000 for the in-memory way,
  // the streamed way's status (the value it last wrote, 0 before any was written).
  bool Apply(const std::string& installedFile, const std::string& newFile, int& code);
  // The code a failure reports at this moment, also for a patch that was not tried.
  int FailureCode() const;

 private:
  const int patchOption;
  const bool enabled;
  const VersionMap& patches;  // borrowed from the version-map store
  int streamStatus = 0;
};
