// The launcher context's version maps by key (the local, remote and update maps and the patch
// lists of the launcher, game and pre-download passes). Used on the worker thread only.
#pragma once

#include <map>
#include <string>

#include "update/version_map.h"

inline constexpr const char* kLauncherPatchVersion = "_launcher_patch_version_";
inline constexpr const char* kLocalLauncherVersion = "_local_launcher_version_";
inline constexpr const char* kRemoteLauncherVersion = "_remote_launcher_version_";
inline constexpr const char* kUpdateLauncherVersion = "_update_launcher_version_";
inline constexpr const char* kGamePatchVersion = "_game_patch_version_";
inline constexpr const char* kLocalGameVersion = "_local_game_version_";
inline constexpr const char* kRemoteGameVersion = "_remote_game_version_";
inline constexpr const char* kUpdateGameVersion = "_update_game_version_";
inline constexpr const char* kPreDownloadPatchVersion = "_predownload_patch_version_";
inline constexpr const char* kLocalPreDownloadVersion = "_local_predownload_version_";
inline constexpr const char* kRemotePreDownloadVersion = "_remote_predownload_version_";
inline constexpr const char* kUpdatePreDownloadVersion = "_update_predownload_version_";

class VersionMapStore {
 public:
  // Creates the twelve keys of the passes, each with an empty map (the worker's start-up).
  void CreateStandardKeys();

  // The map for the key, created empty when absent. The reference stays valid while the store
  // lives: keys are never removed.
  VersionMap& Get(const std::string& key);

  // The map for the key after emptying it.
  VersionMap& ResetVersionMap(const std::string& key);

  bool Contains(const std::string& key) const { return maps_.count(key) != 0; }

 private:
  std::map<std::string, VersionMap> maps_;
};
