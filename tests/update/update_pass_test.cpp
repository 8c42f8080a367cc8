// Whole passes of the update machine in a window-less launcher process against the content
// server: what reaches the main window, what the server was asked for and what ends on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/update/download_fixture.h"
#include "tests/update/update_pass_fixture.h"
#include "update/state.h"

namespace {

const UpdatePassTest::Files kVersion1 = {
    {"ORYX.exe", PatternBytes(70000, 1)},
    {"ORYX_Data/level0", PatternBytes(300000, 2)},
    {"ORYX_Data/Managed/a.dll", PatternBytes(5000, 3)},
};

TEST_F(UpdatePassTest, FreshInstallDownloadsEveryFileAndCommitsTheMap) {
  StartServer();
  WriteDirectoryAnswer(0);
  ServeGame("1_0_1", kVersion1);

  const RunnerResult run = Run({"--game"});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  ExpectGameInstalled("1_0_1", kVersion1);
  // The check runs to 100 percent, the download announces every byte, the apply counts up.
  const auto checks = run.Messages(2127);
  EXPECT_NE(std::find(checks.begin(), checks.end(), std::make_pair<int64_t, int64_t>(0, 95)),
            checks.end());
  EXPECT_NE(std::find(checks.begin(), checks.end(), std::make_pair<int64_t, int64_t>(0, 100)),
            checks.end());
  const auto progress = run.Messages(2129);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front().first, 375000);
  EXPECT_TRUE(run.Boxes().empty());
  EXPECT_EQ(ServerGets("/game/ORYX_Data/level0").size(), 1u);
  // Nothing is left behind in the update folder.
  EXPECT_TRUE(ReadTree(launcherDir + "/update").empty());
}

TEST_F(UpdatePassTest, UpdateFetchesOnlyTheChangedFilesWhole) {
  InstallGame("1_0_1", kVersion1);
  UpdatePassTest::Files version2 = kVersion1;
  version2["ORYX_Data/level0"] = PatternBytes(310000, 7);
  version2["ORYX_Data/new.bin"] = PatternBytes(1000, 8);
  StartServer();
  WriteDirectoryAnswer(0);
  ServeGame("1_0_2", version2);

  const RunnerResult run = Run({"--game"});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  ExpectGameInstalled("1_0_2", version2);
  EXPECT_EQ(ServerGets("/game/ORYX_Data/level0").size(), 1u);
  EXPECT_EQ(ServerGets("/game/ORYX_Data/new.bin").size(), 1u);
  EXPECT_TRUE(ServerGets("/game/ORYX.exe").empty());
  EXPECT_TRUE(ServerGets("/game/ORYX_Data/Managed").empty());
  const auto progress = run.Messages(2129);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front().first, 311000);
}

// Patch option 1 patches in memory, 2 streams; either way only the patches are fetched.
class UpdatePassPatchTest : public UpdatePassTest, public ::testing::WithParamInterface<int> {};

TEST_P(UpdatePassPatchTest, UpdateWithPatchesFetchesPatchesAndRebuildsTheFiles) {
  InstallGame("1_0_1", kVersion1);
  UpdatePassTest::Files version2 = kVersion1;
  std::string level = kVersion1.at("ORYX_Data/level0");
  level.replace(1000, 500, PatternBytes(500, 9));
  level += PatternBytes(2000, 10);
  version2["ORYX_Data/level0"] = level;
  version2["ORYX_Data/Managed/a.dll"] = PatternBytes(5200, 11);
  version2["ORYX_Data/extra.bin"] = PatternBytes(3000, 12);  // new: no patch, fetched whole
  StartServer();
  WriteDirectoryAnswer(GetParam());
  ServeGame("1_0_2", version2);
  ServePatches("1_0_1", kVersion1, version2);

  const RunnerResult run = Run({"--game"});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  ExpectGameInstalled("1_0_2", version2);
  EXPECT_EQ(ServerGets("/game/patchs/1_0_1/patch_list.txt").size(), 1u);
  EXPECT_EQ(ServerGets("/game/patchs/1_0_1/ORYX_Data/level0.patch").size(), 1u);
  EXPECT_EQ(ServerGets("/game/patchs/1_0_1/ORYX_Data/Managed/a.dll.patch").size(), 1u);
  EXPECT_TRUE(ServerGets("/game/ORYX_Data/level0").empty());
  EXPECT_EQ(ServerGets("/game/ORYX_Data/extra.bin").size(), 1u);
  EXPECT_TRUE(ReadTree(launcherDir + "/update").empty()) << "patch files are removed";
}

INSTANTIATE_TEST_SUITE_P(InMemoryAndStreamed, UpdatePassPatchTest, ::testing::Values(1, 2));

// A patch that cannot be applied fails the game pass after every other file was applied: the
// map is not committed, the apply list keeps what was applied and only the applied files'
// patches are removed.
TEST_F(UpdatePassTest, FailedPatchFailsTheApplyAfterTheOtherFiles) {
  InstallGame("1_0_1", kVersion1);
  UpdatePassTest::Files version2 = kVersion1;
  std::string level = kVersion1.at("ORYX_Data/level0");
  level.replace(250000, 500, PatternBytes(500, 9));
  version2["ORYX_Data/level0"] = level;
  version2["ORYX_Data/Managed/a.dll"] = PatternBytes(5200, 11);
  StartServer();
  WriteDirectoryAnswer(1);
  ServeGame("1_0_2", version2);
  ServePatches("1_0_1", kVersion1, version2);
  // The level's patch is listed with its digest but is no patch at all.
  const std::string patches = served + "/game/patchs/1_0_1/";
  const std::string broken = PatternBytes(600, 13);
  WriteBytes(patches + "ORYX_Data/level0.patch", broken);
  WriteBytes(patches + "patch_list.txt",
             MapText("1_0_1", {{"ORYX_Data/level0", broken},
                               {"ORYX_Data/Managed/a.dll",
                                ReadBytes(patches + "ORYX_Data/Managed/a.dll.patch")}}));

  const RunnerResult run = Run({"--game"});

  ASSERT_EQ(run.EndState(), kStateException);
  EXPECT_EQ(run.Boxes(), std::vector<std::string>{"STRING_ERROR_NOTICE STRING_ERROR_UPDATE "
                                                  "Apply Failed( ORYX_Data/level0(10000) )"});
  EXPECT_TRUE(ReadBytes(gameDir + "/ORYX_Data/Managed/a.dll") ==
              version2.at("ORYX_Data/Managed/a.dll"));
  EXPECT_TRUE(ReadBytes(gameDir + "/ORYX_Data/level0") == kVersion1.at("ORYX_Data/level0"));
  EXPECT_EQ(ReadBytes(gameDir + "/version_map.txt"), MapText("1_0_1", kVersion1));
  EXPECT_TRUE(FileExists(gameDir + "/tmp_version_map.txt"));
  const Files update = ReadTree(launcherDir + "/update");
  EXPECT_EQ(update.count("ORYX_Data/Managed/a.dll.patch"), 0u);
  EXPECT_EQ(update.count("ORYX_Data/level0.patch"), 1u);
  ASSERT_EQ(update.count("apply_list.txt"), 1u);
  EXPECT_NE(update.at("apply_list.txt").find("ORYX_Data/Managed/a.dll"), std::string::npos);
  EXPECT_EQ(update.at("apply_list.txt").find("ORYX_Data/level0"), std::string::npos);
}

TEST_F(UpdatePassTest, FailedDownloadShowsTheErrorAndRetrySucceeds) {
  UpdatePassTest::Files broken = kVersion1;
  broken["ORYX_Data/level0"] = PatternBytes(300000, 99);  // not what the map says
  StartServer();
  WriteDirectoryAnswer(0);
  ServeGame("1_0_1", kVersion1);
  WriteBytes(served + "/game/ORYX_Data/level0", broken["ORYX_Data/level0"]);
  const std::string retryFile = temp / "retry";

  const RunnerResult run = Run({"--game", "--retry-file", retryFile}, [&](const std::string& line) {
    if (line.compare(0, 4, "box ") != 0) return;
    WriteBytes(served + "/game/ORYX_Data/level0", kVersion1.at("ORYX_Data/level0"));
    WriteBytes(retryFile, "");
  });

  const std::vector<std::string> boxes = run.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The code, a line feed, the download's message, and the file in parentheses.
  EXPECT_EQ(boxes[0],
            "STRING_ERROR_NOTICE STRING_ERROR_UPDATE -4\\ncheck md5 error(ORYX_Data/level0)");
  ASSERT_EQ(run.EndState(), kStateEnterGame);
  ExpectGameInstalled("1_0_1", kVersion1);
  // The retry asks for the game start, although the failed pass had not.
  EXPECT_EQ(run.Messages(2027).size(), 1u);
}

// Unusable directory answers fail the game pass with their text; a long body goes to
// exception/response.txt and the detail says so. (A body that is not JSON at all already fails
// as a request.)
TEST_F(UpdatePassTest, UnusableDirectoryAnswersFailTheGamePassWithTheirText) {
  struct Case {
    std::string answer;
    std::string boxStart;
    std::string detail;  // the end of the box line
    bool saved;
  };
  const std::string longBody = R"({"Others":")" + std::string(200, 'x') + R"("})";
  const std::string shortBody = R"({"CDN":"{}"})";
  const std::string prefix = "STRING_ERROR_NOTICE STRING_ERROR_UPDATE ";
  const Case cases[] = {
      {longBody, prefix + "Invalid DlcAddr",
       "(The information has been saved to file:exception/response.txt)", true},
      {shortBody, prefix + "Invalid DlcAddr", "(" + shortBody + ")", false},
      {std::string(200, 'y'), prefix + "-2\\nRequest Failed:", "/)", false},
  };
  StartServer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    std::filesystem::remove_all(launcherDir + "/exception");
    WriteRawDirectoryAnswer(c.answer);

    const RunnerResult run = Run({"--game"});

    ASSERT_EQ(run.EndState(), kStateException);
    const std::vector<std::string> boxes = run.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].compare(0, c.boxStart.size(), c.boxStart), 0) << boxes[0];
    ASSERT_GE(boxes[0].size(), c.detail.size());
    EXPECT_EQ(boxes[0].substr(boxes[0].size() - c.detail.size()), c.detail);
    EXPECT_EQ(ReadBytes(launcherDir + "/exception/response.txt"), c.saved ? c.answer : "");
  }
}

// Without committed maps both passes hash the files that are there: files already in place are
// not fetched, and the game's save folder is left out.
TEST_F(UpdatePassTest, WithoutAMapTheFilesInPlaceAreHashedAndKept) {
  const Files launcher = {{"resources.zip", PatternBytes(2000, 4)},
                          {"cef/libcef.so", PatternBytes(900, 5)}};
  ServeLauncher(launcher);
  WriteBytes(launcherDir + "/resources.zip", launcher.at("resources.zip"));
  std::filesystem::create_directories(launcherDir + "/cef");
  WriteBytes(launcherDir + "/cef/libcef.so", launcher.at("cef/libcef.so"));
  std::filesystem::create_directories(gameDir + "/ORYX_Data/Managed");
  std::filesystem::create_directories(gameDir + "/save");
  WriteBytes(gameDir + "/ORYX.exe", kVersion1.at("ORYX.exe"));
  WriteBytes(gameDir + "/ORYX_Data/Managed/a.dll", kVersion1.at("ORYX_Data/Managed/a.dll"));
  WriteBytes(gameDir + "/save/ORYX.exe", "a save file, never hashed");
  StartServer();
  WriteDirectoryAnswer(0);
  ServeGame("1_0_1", kVersion1);

  const RunnerResult run = Run({"--game"});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  EXPECT_TRUE(ServerGets("/launcher/resources.zip").empty());
  EXPECT_TRUE(ServerGets("/launcher/cef/").empty());
  EXPECT_TRUE(ServerGets("/game/ORYX.exe").empty());
  EXPECT_TRUE(ServerGets("/game/ORYX_Data/Managed/a.dll").empty());
  EXPECT_EQ(ServerGets("/game/ORYX_Data/level0").size(), 1u);
  EXPECT_EQ(ReadBytes(gameDir + "/save/ORYX.exe"), "a save file, never hashed");
  // The game folder's two files are hashed in halves of 90 percent.
  const auto checks = run.Messages(2127);
  EXPECT_NE(std::find(checks.begin(), checks.end(), std::make_pair<int64_t, int64_t>(0, 45)),
            checks.end());
  EXPECT_NE(std::find(checks.begin(), checks.end(), std::make_pair<int64_t, int64_t>(0, 90)),
            checks.end());
}

}  // namespace

// A game pass to the version a pre-download fetched takes its files over instead of fetching
// them; an unfinished pre-download is announced, and closing the notice resets the panel.
TEST_F(UpdatePassTest, PreDownloadedFilesAreTakenOverNotFetched) {
  InstallGame("1_0_1", kVersion1);
  UpdatePassTest::Files version2 = kVersion1;
  version2["ORYX_Data/level0"] = PatternBytes(310000, 7);
  version2["ORYX_Data/new.bin"] = PatternBytes(1000, 8);
  const std::string preFolder = launcherDir + "/update/predownload/1_0_2/";
  WriteBytes(preFolder + Md5OfBytes(version2["ORYX_Data/level0"]), version2["ORYX_Data/level0"]);
  WriteBytes(preFolder + "tmp_predownload_version_map.txt", MapText("1_0_2", version2));
  StartServer();
  WriteDirectoryAnswer(0);
  ServeGame("1_0_2", version2);

  const RunnerResult run = Run({"--game"});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  ExpectGameInstalled("1_0_2", version2);
  EXPECT_TRUE(ServerGets("/game/ORYX_Data/level0").empty());
  EXPECT_EQ(ServerGets("/game/ORYX_Data/new.bin").size(), 1u);
  const auto progress = run.Messages(2129);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front().first, 1000) << "only the file not pre-downloaded is counted";
  EXPECT_EQ(run.Boxes(), std::vector<std::string>{"STRING_ERROR_NOTICE STRING_ERROR_DLC_CLOSE -"});
  EXPECT_EQ(run.Messages(2326), (std::vector<std::pair<int64_t, int64_t>>{{0, 0}}));
}

// A launcher map without the resource archive removes the archive in place; the skin resources
// are reloaded before the launcher pass comes to rest.
TEST_F(UpdatePassTest, LauncherMapWithoutTheArchiveRemovesIt) {
  ServeLauncher({});
  WriteBytes(launcherDir + "/resources.zip", PatternBytes(2000, 4));
  StartServer();
  WriteDirectoryAnswer(0);

  const RunnerResult run = Run({});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  EXPECT_FALSE(FileExists(launcherDir + "/resources.zip"));
  // Nothing else changed: the remote map is committed as it is.
  EXPECT_EQ(ReadBytes(launcherDir + "/launcher_version_map.txt"), MapText("1_0_0", {}));
  EXPECT_TRUE(run.Messages(2129).empty());
}

namespace {

// A repair forgets the committed map, so the pass hashes the files in place and fetches only
// the one damaged locally; the default resources file is taken again from its original.
TEST_F(UpdatePassTest, RepairHashesTheGameAndFetchesOnlyTheDamagedFile) {
  UpdatePassTest::Files version1 = kVersion1;
  version1["ORYX_Data/Resources/unity_default_resources"] = PatternBytes(4000, 11);
  InstallGame("1_0_1", version1);
  WriteBytes(gameDir + "/ORYX_Data/Resources/unity default resources", "stale copy");
  WriteBytes(gameDir + "/ORYX_Data/level0", PatternBytes(300000, 12));  // damaged in place
  StartServer();
  WriteDirectoryAnswer(0);
  ServeGame("1_0_1", version1);

  const RunnerResult run = Run({"--repair"});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  EXPECT_EQ(ServerGets("/game/ORYX_Data/level0").size(), 1u);
  EXPECT_TRUE(ServerGets("/game/ORYX.exe").empty());
  EXPECT_TRUE(ServerGets("/game/ORYX_Data/Managed").empty());
  EXPECT_TRUE(ServerGets("/game/ORYX_Data/Resources").empty());
  Files installed = ReadTree(gameDir, {"save"});
  EXPECT_EQ(installed["version_map.txt"], MapText("1_0_1", version1));
  EXPECT_EQ(installed["ORYX_Data/Resources/unity default resources"],
            version1["ORYX_Data/Resources/unity_default_resources"]);
  for (const auto& [path, bytes] : version1) EXPECT_TRUE(installed[path] == bytes) << path;
  EXPECT_TRUE(run.Boxes().empty());
}

}  // namespace
