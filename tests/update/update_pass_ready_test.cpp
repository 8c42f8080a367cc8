// The launcher files' pass and the ready state: files the running launcher cannot replace stay
// in the update folder with their lists, the launcher update is offered, and a requested game
// start hands the digest of the game's version_map.txt to the game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "tests/update/update_pass_fixture.h"
#include "update/enter_game_state.h"
#include "update/state.h"

namespace {

TEST_F(UpdatePassTest, LauncherPassLeavesDeferredFilesAndTheirLists) {
  const Files launcher = {
      {"launcher.exe", PatternBytes(9000, 1)}, {"cef/libcef.so", PatternBytes(4000, 2)},
      {"LomaN.ttf", PatternBytes(3000, 3)},    {"resources.zip", PatternBytes(2000, 4)},
      {"other.dat", PatternBytes(1000, 5)},
  };
  ServeLauncher(launcher);
  StartServer();
  WriteDirectoryAnswer(0);

  const RunnerResult run = Run({});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  const Files update = ReadTree(launcherDir + "/update");
  EXPECT_EQ(update.count("launcher.exe"), 1u);
  EXPECT_EQ(update.count("cef/libcef.so"), 1u);
  EXPECT_EQ(update.count("LomaN.ttf"), 1u);
  EXPECT_EQ(update.count("resources.zip"), 0u);
  EXPECT_EQ(update.count("other.dat"), 0u);
  ASSERT_EQ(update.count("cef_update.txt"), 1u);
  ASSERT_EQ(update.count("font_update.txt"), 1u);
  EXPECT_NE(update.at("cef_update.txt").find("\"cef/libcef.so\""), std::string::npos);
  EXPECT_NE(update.at("font_update.txt").find("\"LomaN.ttf\""), std::string::npos);
  const Files installed = ReadTree(launcherDir, {"update", "save", "exception"});
  EXPECT_TRUE(installed.at("resources.zip") == launcher.at("resources.zip"));
  EXPECT_TRUE(installed.at("other.dat") == launcher.at("other.dat"));
  EXPECT_EQ(installed.count("tmp_launcher_version_map.txt"), 0u);
  // The committed map does not yet claim the deferred browser runtime and font.
  const std::string map = installed.at("launcher_version_map.txt");
  EXPECT_NE(map.find("\"other.dat\""), std::string::npos);
  EXPECT_EQ(map.find("cef/libcef.so"), std::string::npos);
  EXPECT_EQ(map.find("LomaN.ttf"), std::string::npos);
  // The waiting launcher update is offered once, after the main window was raised.
  const std::vector<std::string> boxes = run.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "STRING_UPDATE_NOTICE STRING_UPDATE_LAUNCHER -");
  EXPECT_EQ(run.Messages(2026).size(), 1u);
}

// Once the replacement run has put the deferred files in place, the next launcher pass finds
// them current: it fetches nothing, defers nothing and offers no launcher update.
TEST_F(UpdatePassTest, PlacedDeferredFilesAreCurrentAtTheNextPass) {
  const Files launcher = {
      {"launcher.exe", PatternBytes(9000, 1)},
      {"cef/libcef.so", PatternBytes(4000, 2)},
      {"cef/locales/en.pak", PatternBytes(500, 6)},
      {"LomaN.ttf", PatternBytes(3000, 3)},
  };
  // An installed runtime file with its committed entry, and files the launcher does not have.
  WriteBytes(launcherDir + "/cef/locales/en.pak", "an older runtime file");
  WriteBytes(launcherDir + "/launcher_version_map.txt",
             MapText("0_9_0", {{"cef/locales/en.pak", "an older runtime file"}}));
  ServeLauncher(launcher);
  StartServer();
  WriteDirectoryAnswer(0);
  ASSERT_EQ(Run({}).Boxes().size(), 1u);

  const RunnerResult replace = Run({"--replace"});
  ASSERT_TRUE(replace.exited);
  ASSERT_EQ(replace.exitCode, 0);
  const Files installed = ReadTree(launcherDir, {"update", "save", "exception"});
  for (const auto& [path, content] : launcher) {
    ASSERT_EQ(installed.count(path), 1u) << path;
    EXPECT_TRUE(installed.at(path) == content) << path;
  }
  const size_t getsBefore = ServerGets("/launcher/").size();

  const RunnerResult second = Run({});

  ASSERT_EQ(second.EndState(), kStateEnterGame);
  EXPECT_TRUE(second.Boxes().empty());
  EXPECT_EQ(ServerGets("/launcher/").size(), getsBefore + 1);  // the map only
  const Files update = ReadTree(launcherDir + "/update");
  EXPECT_EQ(update.count("cef_update.txt"), 0u);
  EXPECT_EQ(update.count("font_update.txt"), 0u);
  EXPECT_EQ(update.count("cef/libcef.so"), 0u);
  EXPECT_EQ(update.count("LomaN.ttf"), 0u);
}

TEST_F(UpdatePassTest, GameStartGetsTheDigestOfTheCommittedMap) {
  const Files game = {
      {"ORYX.exe", "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\n"},
      {"ORYX_Data/level0", PatternBytes(1000, 2)},
  };
  InstallGame("1_0_1", game);
  ASSERT_EQ(chmod((gameDir + "/ORYX.exe").c_str(), 0755), 0);
  WriteBytes(launcherDir + "/save/gid.txt", "gid-1");
  WriteBytes(gameDir + "/save/gid.txt", "an older gid");
  StartServer();
  Json::Value others;
  others["TransToGame"]["server"] = "s1";  // written by the launcher pass, handed to the game
  WriteDirectoryAnswer(0, "", "", "", others);
  ServeGame("1_0_1", game);

  const RunnerResult run = Run({"--game", "--launch"});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  EXPECT_EQ(run.Messages(2027).size(), 1u);
  const std::string args = gameDir + "/args.txt";
  for (int i = 0; i < 2000 && ReadBytes(args).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ReadBytes(args), Md5OfBytes(ReadBytes(gameDir + "/version_map.txt")) + "\n");
  EXPECT_EQ(ReadBytes(gameDir + "/save/gid.txt"), "gid-1");
  EXPECT_FALSE(FileExists(launcherDir + "/save/gid.txt"));
  Json::Value handed;
  ASSERT_TRUE(Json::Reader().parse(ReadBytes(gameDir + "/save/TransToGame"), handed));
  EXPECT_EQ(handed, others["TransToGame"]);
  EXPECT_FALSE(FileExists(launcherDir + "/save/TransToGame"));
}

// The news refresh fires on the first tick of the first ready state once the clock is past its
// period, and not again within the period.
TEST_F(UpdatePassTest, NewsRefreshFiresOnceWithinItsPeriod) {
  if (ReadyTickClock() < 120000) GTEST_SKIP() << "the tick clock is below the refresh period";
  Json::Value settings;
  settings["RefreshInterval"] = 1;
  StartServer({}, settings);
  WriteDirectoryAnswer(0);

  const RunnerResult run = Run({"--ready-ticks", "20"});

  ASSERT_EQ(run.EndState(), kStateEnterGame);
  EXPECT_EQ(run.Messages(2226).size(), 1u);
}

// The ready state's background check: the next version on the pre-download servers is offered
// when it is newer than the installed one, and hidden otherwise.
TEST_F(UpdatePassTest, BackgroundCheckOffersANewerPreDownloadOnly) {
  if (ReadyTickClock() < 120000) GTEST_SKIP() << "the tick clock is below the check period";
  const Files game = {{"ORYX.exe", PatternBytes(700, 1)}, {"data.bin", PatternBytes(900, 2)}};
  Files next = game;
  next["data.bin"] = PatternBytes(950, 3);
  InstallGame("1_0_1", game);
  Json::Value settings;
  settings["UpdateInterval"] = 1;  // a check period of two minutes
  StartServer({}, settings);
  WriteDirectoryAnswer(0, "", "", server->BaseUrl() + "pre/");
  ServeGame("1_0_1", game);
  struct Case {
    std::string preVersion;
    std::pair<int64_t, int64_t> page;
  };
  for (const Case& c : {Case{"1_0_2", {1, 0}}, Case{"1_0_1", {0, 0}}}) {
    SCOPED_TRACE(c.preVersion);
    WriteBytes(served + "/pre/version_map.txt", MapText(c.preVersion, next));

    const RunnerResult run = Run({"--ready-ticks", "3"});

    ASSERT_EQ(run.EndState(), kStateEnterGame);
    EXPECT_EQ(run.Messages(2326), (std::vector<std::pair<int64_t, int64_t>>{c.page}));
    EXPECT_TRUE(run.Messages(2325).empty()) << "the game version did not change";
  }
}

TEST(ReadyPeriodsTest, IntervalsInRangeSetThePeriodsOthersKeepTheDefaults) {
  struct Case {
    int refresh, update;
    uint32_t refreshPeriod, recheckPeriod, checkPeriod;
  };
  const Case cases[] = {
      {0, 5, 28800000, 300000, 360000},        {99, 0, 5940000, 43200000, 1860000},
      {100, 100, 28800000, 43200000, 1860000}, {-1, -3, 28800000, 43200000, 1860000},
      {1, 99, 60000, 5940000, 6000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.refresh) + "/" + std::to_string(c.update));
    const ReadyPeriods periods = ReadyPeriods::From(c.refresh, c.update);
    EXPECT_EQ(periods.refresh, c.refreshPeriod);
    EXPECT_EQ(periods.recheck, c.recheckPeriod);
    EXPECT_EQ(periods.check, c.checkPeriod);
  }
}

TEST(ReadyPeriodsTest, TimersAreDueAfterTheirPeriodAndAtOnceAfterTheClockWrapped) {
  EXPECT_FALSE(IsTimerDue(1000, 500, 600));
  EXPECT_TRUE(IsTimerDue(1100, 500, 600));
  EXPECT_TRUE(IsTimerDue(100, 2147483000u, 600));  // the clock wrapped below the start
  EXPECT_LT(ReadyTickClock(), 2147483647u);
}

}  // namespace
