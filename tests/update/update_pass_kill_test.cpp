// A launcher killed (SIGKILL) at several points of an update and started again: the install
// ends correct, and the chunks that were finished before the kill are not fetched again.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <set>

#include "tests/update/update_pass_fixture.h"
#include "update/state.h"

namespace {

constexpr int kChunk = 32768;
constexpr int kBigSize = 32 * kChunk;
constexpr const char* kBigPath = "/game/ORYX_Data/level0";

struct KillPoint {
  const char* name;
  std::vector<std::string> killArgs;
  bool downloadDone;  // the kill comes after every download finished, else during them

  friend void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }
};

class UpdatePassKillTest : public UpdatePassTest,
                           public ::testing::WithParamInterface<KillPoint> {};

TEST_P(UpdatePassKillTest, RestartAfterKillEndsWithTheNewVersion) {
  const UpdatePassTest::Files version1 = {
      {"ORYX.exe", PatternBytes(7000, 1)},
      {"ORYX_Data/level0", PatternBytes(kBigSize, 2)},
      {"ORYX_Data/Managed/a.dll", PatternBytes(5000, 3)},
  };
  UpdatePassTest::Files version2 = version1;
  version2["ORYX_Data/level0"] = PatternBytes(kBigSize, 4);
  version2["ORYX_Data/Managed/a.dll"] = PatternBytes(5100, 5);
  version2["ORYX_Data/new.bin"] = PatternBytes(900, 6);
  InstallGame("1_0_1", version1);
  // Slow enough that the download still runs when its first progress arrives.
  if (GetParam().downloadDone) {
    StartServer();
  } else {
    StartServer({"--fault", "slow", "--rate", "100000"});
  }
  WriteDirectoryAnswer(0);
  ServeGame("1_0_2", version2);
  std::vector<std::string> args = {"--game", "--chunk", std::to_string(kChunk)};

  std::vector<std::string> firstArgs = args;
  firstArgs.insert(firstArgs.end(), GetParam().killArgs.begin(), GetParam().killArgs.end());
  const RunnerResult killed = Run(firstArgs);
  ASSERT_EQ(killed.signal, SIGKILL);
  ASSERT_EQ(killed.EndState(), -1);
  // One read of the log: a request of the killed run logged late then counts as a later one.
  const std::vector<std::string> rangesBefore = server->RangesOf(kBigPath);
  const std::set<long> before = ChunksOf(rangesBefore, 0, kChunk);
  const size_t killedGets = ServerGets("/game/ORYX").size();

  const RunnerResult restarted = Run(args);

  ASSERT_EQ(restarted.EndState(), kStateEnterGame);
  ExpectGameInstalled("1_0_2", version2);
  EXPECT_TRUE(ReadTree(launcherDir + "/update").empty());
  const std::set<long> after = ChunksOf(server->RangesOf(kBigPath), rangesBefore.size(), kChunk);
  if (GetParam().downloadDone) {
    // The apply records each file before it moves it: none is fetched again.
    std::set<std::string> fetchedAgain;
    const std::vector<std::string> gets = ServerGets("/game/ORYX");
    for (size_t i = killedGets; i < gets.size(); ++i) {
      fetchedAgain.insert(gets[i].substr(0, gets[i].find(' ', 4)));
    }
    EXPECT_TRUE(fetchedAgain.empty()) << *fetchedAgain.begin();
    return;
  }
  // Chunks had been finished, and only those that were running at the kill (five transfers at a
  // time) are asked for again, from their start or from within; finished ones are not.
  EXPECT_GT(before.size(), 5u);
  EXPECT_FALSE(after.empty());
  std::vector<long> again;
  std::set_intersection(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(again));
  EXPECT_LE(again.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(
    Points, UpdatePassKillTest,
    ::testing::Values(KillPoint{"HalfDownloaded", {"--kill-at-progress", "25"}, false},
                      KillPoint{"ApplyBegins", {"--kill-at", "2127 0 0"}, true},
                      KillPoint{"OneFileApplied", {"--kill-at", "2127 0 33"}, true}),
    [](const ::testing::TestParamInfo<KillPoint>& info) { return info.param.name; });

}  // namespace
