#include "update/version_map_store.h"

void VersionMapStore::CreateStandardKeys() {
  for (const char* key :
       {kLauncherPatchVersion, kLocalLauncherVersion, kRemoteLauncherVersion,
        kUpdateLauncherVersion, kGamePatchVersion, kLocalGameVersion, kRemoteGameVersion,
        kUpdateGameVersion, kPreDownloadPatchVersion, kLocalPreDownloadVersion,
        kRemotePreDownloadVersion, kUpdatePreDownloadVersion}) {
    maps_[key].clear();
  }
}

VersionMap& VersionMapStore::Get(const std::string& key) { return maps_[key]; }

VersionMap& VersionMapStore::ResetVersionMap(const std::string& key) {
  VersionMap& map = maps_[key];
  map.clear();
  return map;
}
