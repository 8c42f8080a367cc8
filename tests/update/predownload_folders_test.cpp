#include "update/predownload_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/launcher/temp_dir.h"

namespace {

const std::string kFinishedMap =
    "{\"version\": {\"md5\": \"1_2_4\", \"size\": 0}, "
    "\"a.dat\": {\"md5\": \"0123456789abcdef0123456789abcdef\", \"size\": 2}}";

TEST(PreDownloadFolders, ChecksTheFinishedMapOfAListedVersion) {
  struct Case {
    const char* name;
    std::string version;
    std::vector<std::string> listed;
    const char* mapFile;  // written as 1_2_4/predownload_version_map.txt; null: none
    int result;
    size_t entries;
  };
  const std::vector<Case> cases = {
      {"no version", "", {"1_2_4"}, kFinishedMap.c_str(), -1, 1},
      {"not listed", "1_2_4", {"1_2_5"}, kFinishedMap.c_str(), 1, 1},
      {"finished", "1_2_4", {"1_2_5", "1_2_4"}, kFinishedMap.c_str(), 0, 2},
      {"no map yet", "1_2_4", {"1_2_4"}, nullptr, 1, 0},
      {"map of another version",
       "1_2_4",
       {"1_2_4"},
       "{\"version\": {\"md5\": \"1_2_3\", \"size\": 0}}",
       1,
       1},
      {"broken map", "1_2_4", {"1_2_4"}, "{\"version\": ", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.mapFile) dir.WriteFile("1_2_4/predownload_version_map.txt", c.mapFile);
    VersionMap map = {{"old", {"0123456789abcdef0123456789abcdef", 1}}};
    EXPECT_EQ(PreDownloadFolders(dir.path().string()).CheckPreDownloadMap(c.version, c.listed, map),
              c.result);
    EXPECT_EQ(map.size(), c.entries);
  }
}

TEST(PreDownloadFolders, NeverReadsOutsideItsFolderForAListedName) {
  TempDir dir;
  dir.WriteFile("predownload/placeholder", "");
  dir.WriteFile("predownload_version_map.txt", kFinishedMap);
  VersionMap map;
  EXPECT_EQ(PreDownloadFolders(dir.Sub("predownload")).CheckPreDownloadMap("..", {".."}, map), 1);
  EXPECT_TRUE(map.empty());
  EXPECT_FALSE(PreDownloadFolders(dir.Sub("predownload")).HasUnfinishedPreDownload(".."));
}

TEST(PreDownloadFolders, PrunesVersionsNotNewerThanTheInstalledGame) {
  TempDir dir;
  for (const char* name : {"1_2_2", "1_2_3", "1_4_2", "1_2_4", "junk"}) {
    dir.WriteFile(std::string(name) + "/file", "x");
  }
  std::vector<std::string> versions = {"1_2_2", "1_2_3", "1_4_2", "1_2_4", "junk"};
  EXPECT_EQ(PreDownloadFolders(dir.path().string()).PrunePreDownloadFolders("1_3_3", versions), 1);
  // 1_4_2 ranks below 1_3_3 (the third part decides before the second); only 1_2_4 is newer.
  EXPECT_EQ(versions, (std::vector<std::string>{"1_2_4"}));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "1_2_2"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "1_2_3"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "1_4_2"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "1_2_4" / "file"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "junk" / "file"));
}

TEST(PreDownloadFolders, PruneReportsWhatCannotBeCompared) {
  TempDir dir;
  std::vector<std::string> none;
  EXPECT_EQ(PreDownloadFolders(dir.path().string()).PrunePreDownloadFolders("1_2_3", none), 0);
  std::vector<std::string> some = {"1_2_4"};
  EXPECT_EQ(PreDownloadFolders(dir.path().string()).PrunePreDownloadFolders("", some), -1);
  EXPECT_EQ(PreDownloadFolders(dir.path().string()).PrunePreDownloadFolders("1_2", some), -2);
  EXPECT_EQ(some, (std::vector<std::string>{"1_2_4"}));
}

TEST(PreDownloadFolders, UnfinishedWhileTheTemporaryMapExists) {
  TempDir dir;
  const PreDownloadFolders folders(dir.path().string());
  EXPECT_FALSE(folders.HasUnfinishedPreDownload("1_2_4"));
  dir.WriteFile("1_2_4/tmp_predownload_version_map.txt", "{}");
  EXPECT_TRUE(folders.HasUnfinishedPreDownload("1_2_4"));
  EXPECT_FALSE(folders.HasUnfinishedPreDownload(""));
}

}  // namespace
