/*
 * Checks GameFolder against real files in a temporary folder that each test builds for itself.
 * What it reports depends on which files lie there, so a test asks, writes a file and asks again,
 * or fills the folder and looks at what a repair leaves behind.
 */
#include "update/game_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/launcher/temp_dir.h"

namespace {

TEST(GameFolder, ReadsTheCommittedMapAndItsVersion) {
  TempDir dir;
  const GameFolder game(dir.path().string());
  VersionMap map;
  std::string errors;
  // The object is built before the map exists, so the later reads succeed only because the file is
  // opened at the call. Without a map the version is empty and loading returns false.
  EXPECT_EQ(game.ReadGameVersion(), "");
  EXPECT_FALSE(game.LoadLocalGameMap(map, errors));

  dir.WriteFile("version_map.txt",
                "{\"version\": \"1_2_3\", \"list\": {\"ORYX.exe\": "
                "{\"md5\": \"0123456789abcdef0123456789abcdef\", \"size\": 9}}}");
  EXPECT_EQ(game.ReadGameVersion(), "1_2_3");
  ASSERT_TRUE(game.LoadLocalGameMap(map, errors)) << errors;
  EXPECT_EQ(map.at("ORYX.exe").size, 9);
}

TEST(GameFolder, AnUncommittedRemoteMapMarksAnInterruptedUpdate) {
  TempDir dir;
  // A folder given with a trailing separator names the same files.
  const GameFolder game(dir.path().string() + "/");
  EXPECT_FALSE(game.HasInterruptedGameUpdate());
  dir.WriteFile("tmp_version_map.txt", "{}");
  EXPECT_TRUE(game.HasInterruptedGameUpdate());
}

TEST(GameFolder, RepairRemovesTheMapAndTheDefaultResourcesOnly) {
  TempDir dir;
  dir.WriteFile("version_map.txt", "{}");
  dir.WriteFile("ORYX_Data/Resources/unity default resources", "x");
  // Differs from the file above only by underscores for spaces, so a removal by loose name
  // matching would take it too.
  dir.WriteFile("ORYX_Data/Resources/unity_default_resources", "copy");
  dir.WriteFile("ORYX.exe", "game");
  GameFolder(dir.path().string()).RemoveRepairTargets();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "version_map.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ORYX_Data/Resources/unity default resources"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "ORYX_Data/Resources/unity_default_resources"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "ORYX.exe"));
  // Nothing to remove is fine too.
  GameFolder(dir.path().string()).RemoveRepairTargets();
}

}  // namespace
