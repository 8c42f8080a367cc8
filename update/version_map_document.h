// A version map file opened for editing single entries. The text keeps its shape (nested or
// flat) and every member it had; only the edited entries change.
#pragma once

#include <json/value.h>

#include <string>

#include "update/version_map.h"

class VersionMapDocument {
 public:
  // Reads the file; false when it cannot be read or is not a map ReadVersionMapEntries accepts.
  [[nodiscard]] bool Load(const std::string& path);
  // False when the file could not be written.
  [[nodiscard]] bool Save(const std::string& path) const;

  void SetEntry(const std::string& path, const VersionMapEntry& entry);
  void RemoveEntry(const std::string& path);

 private:
  // The object holding the entries: the "list" member of a nested map, the root of a flat one.
  Json::Value& Entries();

  Json::Value root_;
};
