// The pre-download folder (.\update\predownload): one sub-folder per pre-downloaded game
// version, holding its files and its map (predownload_version_map.txt when finished,
// tmp_predownload_version_map.txt while not). Version names become folder names only when they
// are digits_digits_digits.
#pragma once

#include <string>
#include <vector>

#include "update/version_map.h"

class PreDownloadFolders {
 public:
  explicit PreDownloadFolders(std::string root) : root_(std::move(root)) {}

  // -1 when `version` is empty; 0 when it is listed in `versions` and its finished map reads
  // into `map` and names that version; 1 otherwise. `map` is emptied when the version is listed.
  int CheckPreDownloadMap(const std::string& version, const std::vector<std::string>& versions,
                          VersionMap& map) const;

  // Deletes the folders of the listed versions that rank at or below the local game version
  // and drops them from `versions`; names that are not versions leave the list and keep their
  // folder. Returns 0 for an empty list, -1 for an empty and -2 for an unparsable local
  // version, else the number of versions left.
  int PrunePreDownloadFolders(const std::string& localGameVersion,
                              std::vector<std::string>& versions) const;

  // A pre-download of `version` was begun and not finished.
  bool HasUnfinishedPreDownload(const std::string& version) const;

 private:
  std::string VersionFolder(const std::string& version) const;

  std::string root_;
};
