/*
 * Checks a store that hands out version maps by key: the standard keys exist once created, other
 * keys come into being on first lookup, and a reset empties a map in place.
 */
#include "update/version_map_store.h"

#include <gtest/gtest.h>

namespace {

const VersionMapEntry kEntry{"0123456789abcdef0123456789abcdef", 3};

TEST(VersionMapStore, CreatesThePassKeysAndMapsOnLookup) {
  VersionMapStore store;
  store.CreateStandardKeys();
  for (const char* key :
       {kLauncherPatchVersion, kLocalLauncherVersion, kRemoteLauncherVersion,
        kUpdateLauncherVersion, kGamePatchVersion, kLocalGameVersion, kRemoteGameVersion,
        kUpdateGameVersion, kPreDownloadPatchVersion, kLocalPreDownloadVersion,
        kRemotePreDownloadVersion, kUpdatePreDownloadVersion}) {
    // Contains must come before Get, since Get creates the key and would make this check pass by
    // itself.
    EXPECT_TRUE(store.Contains(key)) << key;
    EXPECT_TRUE(store.Get(key).empty()) << key;
  }
  EXPECT_FALSE(store.Contains("_other_"));
  EXPECT_TRUE(store.Get("_other_").empty());
  EXPECT_TRUE(store.Contains("_other_"));
}

TEST(VersionMapStore, ResetEmptiesOneMapAndKeepsReferencesValid) {
  VersionMapStore store;
  VersionMap& local = store.Get(kLocalGameVersion);
  local["a"] = kEntry;
  store.Get(kRemoteGameVersion)["b"] = kEntry;
  // A hundred more keys would expose a container that moves its maps while growing.
  for (int i = 0; i < 100; ++i) store.Get("_key_" + std::to_string(i));

  VersionMap& reset = store.ResetVersionMap(kLocalGameVersion);
  EXPECT_EQ(&reset, &local);
  EXPECT_TRUE(local.empty());
  EXPECT_EQ(store.Get(kRemoteGameVersion).size(), 1u);
  EXPECT_TRUE(store.ResetVersionMap("_new_").empty());
}

}  // namespace
