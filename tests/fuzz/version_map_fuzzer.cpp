// Feeds arbitrary text to the version-map reader. A map it accepts must hold only safe relative
// paths, digest texts fit for file names and sizes from 0 up; a refused map must be empty.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/relative_path.h"
#include "update/version_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  VersionMap map;
  std::string errors;
  if (!ParseVersionMap(text, map, errors)) {
    if (!map.empty()) std::abort();
    return 0;
  }
  for (const auto& [path, entry] : map) {
    if (!IsSafeRelativePath(path) || entry.size < 0) std::abort();
    if (path != kVersionEntryName && !IsMd5Text(entry.md5)) std::abort();
  }
  VersionMap local = map;
  VersionMap update;
  std::vector<std::string> localOnly;
  DiffVersionMaps(local, map, update, localOnly);
  // A map compared with itself has nothing to fetch and nothing local-only.
  if (!update.empty() || !local.empty() || !localOnly.empty()) std::abort();
  return 0;
}
