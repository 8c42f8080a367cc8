// Pre-downloads of the next game version in a window-less launcher process against the content
// server: the installed version stays as it is, pausing stops the transfers, a killed launcher
// resumes where it stopped, and the update pass to that version fetches none of those files.
#include <gtest/gtest.h>
#include <json/json.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <set>
#include <thread>

#include "tests/update/update_pass_fixture.h"
#include "update/enter_game_state.h"
#include "update/predownload_state.h"
#include "update/state.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChunk = 16384;
constexpr int kBigChunks = 24;
constexpr const char* kCurrent = "1_0_1";
constexpr const char* kNext = "1_0_2";
constexpr const char* kNoNewerText = "no newer version to pre-download";

using Message = std::pair<int64_t, int64_t>;
Message Page(int64_t w, int64_t l) { return {w, l}; }

class PreDownloadTest : public UpdatePassTest {
 protected:
  void SetUp() override {
    UpdatePassTest::SetUp();
    current = {
        // The game program notes its arguments, so that a start can be seen.
        {"ORYX.exe", "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\n"},
        {"ORYX_Data/level0", PatternBytes(kBigChunks * kChunk, 2)},
        {"ORYX_Data/Managed/a.dll", PatternBytes(5000, 3)},
    };
    next = current;
    next["ORYX_Data/level0"] = PatternBytes(kBigChunks * kChunk, 4);
    next["ORYX_Data/Managed/a.dll"] = PatternBytes(5100, 5);
    next["ORYX_Data/new.bin"] = PatternBytes(900, 6);
    changed = {"ORYX_Data/Managed/a.dll", "ORYX_Data/level0", "ORYX_Data/new.bin"};
    InstallGame(kCurrent, current);
    ASSERT_EQ(chmod((gameDir + "/ORYX.exe").c_str(), 0755), 0);
    WriteBytes(temp / "lang.ini", std::string("STRING_ERROR_DLC_LAST=") + kNoNewerText + "\n");
  }

  // The pre-download servers serve `version` under pre/.
  void ServePreDownload(const std::string& version, const Files& files) {
    for (const auto& [path, bytes] : files) {
      fs::create_directories(fs::path(served + "/pre/" + path).parent_path());
      WriteBytes(served + "/pre/" + path, bytes);
    }
    WriteBytes(served + "/pre/version_map.txt", MapText(version, files));
  }

  // The directory answer with the game and launcher servers and, unless `withPreDownload` is
  // false, the pre-download servers (pre/).
  void WriteAnswer(bool withPreDownload = true) {
    WriteDirectoryAnswer(0, "", "", withPreDownload ? server->BaseUrl() + "pre/" : "");
  }

  // Both versions served slowly, and a check period of two minutes, so that the ready state's
  // background check can run during the pre-download.
  void ServeWithCheckPeriod() {
    Json::Value settings;
    settings["UpdateInterval"] = 1;
    StartServer({"--fault", "slow", "--rate", "100000"}, settings);
    WriteAnswer();
    ServeGame(kCurrent, current);
    ServePreDownload(kNext, next);
  }

  RunnerResult RunPreDownload(std::vector<std::string> extra = {},
                              const std::function<void(const std::string&)>& onLine = {}) {
    std::vector<std::string> args = {"--predownload", "--chunk", std::to_string(kChunk), "--lang",
                                     temp / "lang.ini"};
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(args, onLine);
  }

  std::string PreFolder() const { return launcherDir + "/update/predownload/" + kNext; }

  // The finished pre-download: every changed file under its digest and the finished map.
  void ExpectPreDownloaded() {
    Files expected;
    for (const std::string& path : changed) expected[Md5OfBytes(next.at(path))] = next.at(path);
    expected["predownload_version_map.txt"] = MapText(kNext, next);
    const Files found = ReadTree(PreFolder());
    std::vector<std::string> names;
    for (const auto& [name, bytes] : found) names.push_back(name);
    std::vector<std::string> expectedNames;
    for (const auto& [name, bytes] : expected) expectedNames.push_back(name);
    ASSERT_EQ(names, expectedNames);
    for (const auto& [name, bytes] : expected) {
      EXPECT_TRUE(found.at(name) == bytes) << name << " differs";
    }
  }

  // The game servers now offer the next version; an update pass installs it.
  void RunUpdatePass() {
    ServeGame(kNext, next);
    const RunnerResult update = Run({"--game", "--chunk", std::to_string(kChunk)});
    ASSERT_EQ(update.EndState(), kStateEnterGame);
    ExpectGameInstalled(kNext, next);
    EXPECT_FALSE(fs::exists(PreFolder() + "/" + Md5OfBytes(next.at("ORYX_Data/level0"))));
  }

  // GET requests of the game servers for the changed files.
  std::vector<std::string> GameServerGetsOfChangedFiles() const {
    std::vector<std::string> gets;
    for (const std::string& path : changed) {
      const std::vector<std::string> found = ServerGets("/game/" + path);
      gets.insert(gets.end(), found.begin(), found.end());
    }
    return gets;
  }

  Files current;
  Files next;
  std::vector<std::string> changed;
};

TEST_F(PreDownloadTest, PausedPreDownloadResumesAndTheUpdatePassTakesItsFilesOver) {
  // Slow enough that the pause, asked for when the window sees 30 %, lands while the files
  // still download even on a loaded machine.
  StartServer({"--fault", "slow", "--rate", "25000"});
  WriteAnswer();
  ServeGame(kCurrent, current);
  ServePreDownload(kNext, next);
  const std::string resumeFile = temp / "resume";
  bool sawPause = false;
  const RunnerResult run = RunPreDownload(
      {"--pause-at-progress", "30", "--resume-file", resumeFile}, [&](const std::string& line) {
        if (line != "msg 2130 0 1") return;
        sawPause = true;
        // Midway, the installed version is untouched.
        ExpectGameInstalled(kCurrent, current);
        // While paused nothing is written.
        const Files before = ReadTree(PreFolder());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(ReadTree(PreFolder()) == before) << "written while paused";
        EXPECT_TRUE(fs::exists(PreFolder() + "/tmp_predownload_version_map.txt"));
        WriteBytes(resumeFile, "");
      });

  ASSERT_EQ(run.EndState(), kStatePreDownload);
  EXPECT_TRUE(sawPause);
  const auto paused = run.Messages(2130);
  EXPECT_NE(std::find(paused.begin(), paused.end(), Page(0, 0)), paused.end()) << "never resumed";
  const auto pages = run.Messages(2326);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back(), Page(3, 0));
  EXPECT_TRUE(run.Boxes().empty());
  ExpectPreDownloaded();
  ExpectGameInstalled(kCurrent, current);
  EXPECT_TRUE(GameServerGetsOfChangedFiles().empty());

  // The installed version is still the current one: a game pass finds nothing to do and
  // starts it with the digest of its map.
  const RunnerResult check = Run({"--game", "--launch"});
  ASSERT_EQ(check.EndState(), kStateEnterGame);
  const std::string args = gameDir + "/args.txt";
  for (int i = 0; i < 2000 && ReadBytes(args).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ReadBytes(args), Md5OfBytes(ReadBytes(gameDir + "/version_map.txt")) + "\n");
  fs::remove(args);
  ExpectGameInstalled(kCurrent, current);

  RunUpdatePass();
  EXPECT_TRUE(GameServerGetsOfChangedFiles().empty()) << "a pre-downloaded file was fetched";
}

TEST_F(PreDownloadTest, KilledPreDownloadResumesAfterRestart) {
  // Slow enough that the kill, made when the window sees 40 %, lands mid-download.
  StartServer({"--fault", "slow", "--rate", "50000"});
  WriteAnswer();
  ServeGame(kCurrent, current);
  ServePreDownload(kNext, next);
  const std::string bigPath = "/pre/ORYX_Data/level0";

  const RunnerResult killed = RunPreDownload({"--kill-at-progress", "40"});
  ASSERT_EQ(killed.signal, SIGKILL);
  // One read of the log: a request of the killed run logged late then counts as a later one.
  const std::vector<std::string> rangesBefore = server->RangesOf(bigPath);
  const std::set<long> first = ChunksOf(rangesBefore, 0, kChunk);
  ExpectGameInstalled(kCurrent, current);

  const RunnerResult restarted = RunPreDownload();
  ASSERT_EQ(restarted.EndState(), kStatePreDownload);
  ExpectPreDownloaded();
  ExpectGameInstalled(kCurrent, current);
  const std::set<long> second = ChunksOf(server->RangesOf(bigPath), rangesBefore.size(), kChunk);
  // Chunks were finished before the kill; only those running then (five at a time) are asked
  // for again, from their start or from within, the rest are not asked for at all.
  EXPECT_GT(first.size(), 5u);
  EXPECT_FALSE(second.empty());
  std::vector<long> again;
  std::set_intersection(first.begin(), first.end(), second.begin(), second.end(),
                        std::back_inserter(again));
  EXPECT_LE(again.size(), 5u);

  RunUpdatePass();
  EXPECT_TRUE(GameServerGetsOfChangedFiles().empty()) << "a pre-downloaded file was fetched";
}

// The ready state's background check replaces the download manager's server lists. Run while
// the pre-download waits for its next request or while its files download, it redirects none
// of them.
TEST_F(PreDownloadTest, BackgroundCheckLeavesARunningPreDownloadOnItsServers) {
  if (ReadyTickClock() < 120000) GTEST_SKIP() << "the tick clock is below the check period";
  ServeWithCheckPeriod();
  const std::vector<std::string> moments[] = {
      {"--ready-again-at-stage", std::to_string(kPreStageRemoteMap)},
      {"--ready-again-at-stage", std::to_string(kPreStageDownloading)},
      {"--ready-again-at-progress", "0"},
  };
  for (const std::vector<std::string>& moment : moments) {
    SCOPED_TRACE(moment[0] + " " + moment[1]);
    fs::remove_all(launcherDir + "/update/predownload");
    const size_t checksBefore = ServerGets("/game/version_map.txt").size();

    const RunnerResult run = RunPreDownload(moment);

    ASSERT_EQ(run.EndState(), kStatePreDownload);
    // The launcher pass's ready state and the new one both ran their check.
    EXPECT_EQ(ServerGets("/game/version_map.txt").size() - checksBefore, 2u);
    EXPECT_TRUE(run.Boxes().empty()) << run.Boxes().front();
    const auto pages = run.Messages(2326);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), Page(3, 0));
    ExpectPreDownloaded();
    EXPECT_TRUE(GameServerGetsOfChangedFiles().empty());
  }
}

// A game pass that begins during the pre-download stops it and remembers the wish; the ready
// state's check at the pass's end starts it again, and it goes on from its resume records.
TEST_F(PreDownloadTest, InterruptingPassHandsThePreDownloadBackToTheReadyCheck) {
  if (ReadyTickClock() < 120000) GTEST_SKIP() << "the tick clock is below the check period";
  ServeWithCheckPeriod();

  const RunnerResult run = RunPreDownload({"--game-pass-at-progress", "30"});

  ASSERT_EQ(run.EndState(), kStatePreDownload);
  const auto pages = run.Messages(2326);
  EXPECT_NE(std::find(pages.begin(), pages.end(), Page(-1, -1)), pages.end()) << "not interrupted";
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back(), Page(3, 0));
  EXPECT_TRUE(run.Boxes().empty());
  ExpectPreDownloaded();
  ExpectGameInstalled(kCurrent, current);
  // Only the chunks that were running when the pass began (five at a time) are asked for again.
  EXPECT_LE(server->RangesOf("/pre/ORYX_Data/level0").size(), kBigChunks + 5u);
}

// A newer version is only offered while the pre-download is not wanted, and one whose files
// equal the installed ones is finished at once; neither fetches a file.
TEST_F(PreDownloadTest, NothingIsFetchedWhenUnwantedOrUnchanged) {
  StartServer();
  WriteAnswer();
  ServeGame(kCurrent, current);
  struct Case {
    std::string name;
    bool sameFiles;
    std::vector<std::string> args;
    Message page;
  };
  const Case cases[] = {
      {"unwanted", false, {"--unwanted"}, Page(1, 0)},
      {"unchanged", true, {}, Page(3, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(launcherDir + "/update/predownload");
    ServePreDownload(kNext, c.sameFiles ? current : next);

    const RunnerResult run = RunPreDownload(c.args);

    ASSERT_EQ(run.EndState(), kStatePreDownload);
    EXPECT_TRUE(run.Boxes().empty());
    const auto pages = run.Messages(2326);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), c.page);
    EXPECT_TRUE(ServerGets("/pre/ORYX").empty());
    // At most the map of a wanted pre-download is written; an unwanted one writes nothing.
    const Files kept = ReadTree(PreFolder());
    for (const auto& [name, bytes] : kept) EXPECT_EQ(name, "tmp_predownload_version_map.txt");
    if (c.args == std::vector<std::string>{"--unwanted"}) {
      EXPECT_TRUE(kept.empty());
    }
    ExpectGameInstalled(kCurrent, current);
  }
}

// A file the pre-download servers do not have ends the pre-download in the error box with one
// confirm button; nothing is marked finished and the installed version stays.
TEST_F(PreDownloadTest, MissingFileEndsInTheErrorBox) {
  StartServer();
  WriteAnswer();
  ServeGame(kCurrent, current);
  ServePreDownload(kNext, next);
  fs::remove(served + "/pre/ORYX_Data/new.bin");

  const RunnerResult run = RunPreDownload();

  ASSERT_EQ(run.EndState(), kStatePreDownload);
  const std::vector<std::string> boxes = run.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("404(ORYX_Data/new.bin)"), std::string::npos) << boxes[0];
  EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), "buttons - STRING_CONFIRM"),
            run.lines.end());
  const auto pages = run.Messages(2326);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back(), Page(0, 0));
  EXPECT_FALSE(fs::exists(PreFolder() + "/predownload_version_map.txt"));
  ExpectGameInstalled(kCurrent, current);
}

TEST_F(PreDownloadTest, NoNewerVersionShowsItsTextAndDownloadsNothing) {
  StartServer();
  WriteAnswer();
  ServeGame(kCurrent, current);
  ServePreDownload(kCurrent, current);

  const RunnerResult run = RunPreDownload();

  ASSERT_EQ(run.EndState(), kStatePreDownload);
  const std::vector<std::string> boxes = run.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(kNoNewerText), std::string::npos) << boxes[0];
  const auto pages = run.Messages(2326);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back(), Page(0, 0));
  EXPECT_TRUE(ServerGets("/pre/ORYX").empty());
  EXPECT_TRUE(ReadTree(launcherDir + "/update/predownload").empty());
  ExpectGameInstalled(kCurrent, current);
}

TEST_F(PreDownloadTest, AnswerWithoutPreDownloadServersEndsSilently) {
  StartServer();
  WriteAnswer(false);
  ServeGame(kCurrent, current);
  ServePreDownload(kNext, next);

  const RunnerResult run = RunPreDownload();

  ASSERT_EQ(run.EndState(), kStatePreDownload);
  EXPECT_TRUE(run.Boxes().empty());
  EXPECT_TRUE(ServerGets("/pre/").empty());
  const auto pages = run.Messages(2326);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back(), Page(0, 0));
}

}  // namespace
