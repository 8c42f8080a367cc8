// The files of the game folder that the update engine and the windows test: the committed map
// version_map.txt and the map of an update begun and not committed, tmp_version_map.txt.
#pragma once

#include <string>

#include "update/version_map.h"

class GameFolder {
 public:
  // `folder` is the game folder of the settings, narrow (UTF-8).
  explicit GameFolder(const std::string& folder);

  std::string VersionMapPath() const { return dir_ + "version_map.txt"; }
  std::string TmpVersionMapPath() const { return dir_ + "tmp_version_map.txt"; }

  // The "version" of the committed map, empty when it cannot be read.
  std::string ReadGameVersion() const;

  // Loads the committed map; false (map empty) when it cannot be read or parsed.
  [[nodiscard]] bool LoadLocalGameMap(VersionMap& map, std::string& errors) const;

  // A game update was begun and not committed: tmp_version_map.txt opens for reading.
  bool HasInterruptedGameUpdate() const;

  // Deletes what a repair must rebuild: the committed map (so the next pass hashes every
  // file) and "ORYX_Data/Resources/unity default resources" (restored from its copy).
  void RemoveRepairTargets() const;

 private:
  std::string dir_;  // ends in a separator
};
