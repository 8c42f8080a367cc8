// A launcher killed (SIGKILL) at chosen points of an update's apply, with whole files and
// patches, and started again: the restart continues the apply from what the killed run left,
// fetches nothing that had finished downloading, and ends exactly at the new version.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/update/update_pass_fixture.h"
#include "update/state.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOld = "1_0_1";
constexpr const char* kNew = "1_0_2";

// `bytes` with a few bytes changed, as a new build changes a file: a patch turns one into the
// other.
std::string Edited(std::string bytes, unsigned seed) {
  for (size_t at = seed * 97u % 1000u; at < bytes.size(); at += bytes.size() / 7 + 1) {
    bytes[at] = static_cast<char>(bytes[at] ^ (0x5a + seed));
  }
  return bytes;
}

struct ApplyKill {
  const char* name;
  int patchOption;
  // One --kill-in-apply value per killed run, in order; the run after the last one finishes.
  std::vector<std::string> kills;
  // An installed file that the test cuts short after the kills, as a move that had to copy and
  // was killed while overwriting it would leave it ("" for none).
  std::string cutShort;

  friend void PrintTo(const ApplyKill& kill, std::ostream* out) { *out << kill.name; }
};

class UpdatePassApplyKillTest : public UpdatePassTest,
                                public ::testing::WithParamInterface<ApplyKill> {
 protected:
  // The GET requests for game files and patches (not for maps and patch lists).
  std::vector<std::string> FileGets() const {
    std::vector<std::string> gets;
    for (const std::string& get : ServerGets("/game/")) {
      if (get.find("version_map.txt") == std::string::npos &&
          get.find("patch_list.txt") == std::string::npos) {
        gets.push_back(get);
      }
    }
    return gets;
  }
};

TEST_P(UpdatePassApplyKillTest, RestartContinuesTheApplyWithoutFetchingAgain) {
  const ApplyKill& kill = GetParam();
  // In key order: a patch, a whole file, a patch, a whole file, a new file.
  const UpdatePassTest::Files oldFiles = {
      {"ORYX.exe", PatternBytes(7000, 1)},
      {"ORYX_Data/Managed/a.dll", PatternBytes(90000, 2)},
      {"ORYX_Data/Managed/b.dll", PatternBytes(40000, 3)},
      {"ORYX_Data/level0", PatternBytes(600000, 4)},
      {"ORYX_Data/level1", PatternBytes(300000, 5)},
  };
  UpdatePassTest::Files newFiles = oldFiles;
  newFiles["ORYX_Data/Managed/a.dll"] = Edited(oldFiles.at("ORYX_Data/Managed/a.dll"), 1);
  newFiles["ORYX_Data/Managed/b.dll"] = PatternBytes(41000, 6);
  newFiles["ORYX_Data/level0"] = Edited(oldFiles.at("ORYX_Data/level0"), 2);
  newFiles["ORYX_Data/level1"] = PatternBytes(310000, 7);
  newFiles["ORYX_Data/new.bin"] = PatternBytes(900, 8);
  const std::vector<std::string> patched = {"ORYX_Data/Managed/a.dll", "ORYX_Data/level0"};
  UpdatePassTest::Files patchedOld;
  UpdatePassTest::Files patchedNew;
  for (const std::string& path : patched) {
    patchedOld[path] = oldFiles.at(path);
    patchedNew[path] = newFiles.at(path);
  }
  InstallGame(kOld, oldFiles);
  StartServer();
  WriteDirectoryAnswer(kill.patchOption);
  ServeGame(kNew, newFiles);
  ServePatches(kOld, patchedOld, patchedNew);
  const std::vector<std::string> args = {"--game"};

  size_t fetchedBefore = 0;  // GETs of files seen before the run that must fetch none
  for (const std::string& point : kill.kills) {
    SCOPED_TRACE(point);
    std::vector<std::string> killArgs = args;
    killArgs.insert(killArgs.end(), {"--kill-in-apply", point});
    const RunnerResult killed = Run(killArgs);
    ASSERT_EQ(killed.signal, SIGKILL);
    // Killed inside the apply: the new map is not committed.
    ASSERT_TRUE(fs::exists(gameDir + "/tmp_version_map.txt"));
    const std::vector<std::string> gets = FileGets();
    if (fetchedBefore == 0) {
      // The first run fetched every changed file and patch.
      std::set<std::string> paths;
      for (const std::string& get : gets) paths.insert(get.substr(0, get.find(' ', 4)));
      EXPECT_EQ(paths.size(), 5u);
    } else {
      EXPECT_EQ(gets.size(), fetchedBefore) << "fetched again: " << gets.back();
    }
    fetchedBefore = gets.size();
  }
  if (!kill.cutShort.empty()) fs::resize_file(gameDir + "/" + kill.cutShort, 1000);

  const RunnerResult restarted = Run(args);

  ASSERT_EQ(restarted.EndState(), kStateEnterGame);
  ExpectGameInstalled(kNew, newFiles);
  EXPECT_TRUE(ReadTree(launcherDir + "/update").empty());
  const std::vector<std::string> gets = FileGets();
  EXPECT_EQ(gets.size(), fetchedBefore) << "fetched again: " << gets.back();
}

INSTANTIATE_TEST_SUITE_P(
    Points, UpdatePassApplyKillTest,
    ::testing::Values(
        ApplyKill{"FirstFileListed", 2, {"listed 1"}, ""},
        ApplyKill{"FirstPatchWritten", 2, {"patched 1"}, ""},
        ApplyKill{"FirstFileInPlace", 2, {"moved 1"}, ""},
        ApplyKill{"FirstFileInPlaceInMemoryPatch", 1, {"moved 1"}, ""},
        ApplyKill{"MiddlePatchListed", 2, {"listed 3"}, ""},
        ApplyKill{"MiddleWholeFileListed", 2, {"listed 4"}, ""},
        ApplyKill{"MiddleWholeFileInPlace", 2, {"moved 4"}, ""},
        ApplyKill{"BeforeTheCommit", 2, {"committing 1"}, ""},
        ApplyKill{"KilledAgainInTheRestart", 2, {"moved 2", "patched 1", "listed 2"}, ""},
        // The patch no longer fits the installed file; the whole new file it wrote is used.
        ApplyKill{
            "PatchWrittenInstalledFileCutShort", 2, {"patched 1"}, "ORYX_Data/Managed/a.dll"}),
    [](const ::testing::TestParamInfo<ApplyKill>& info) { return info.param.name; });

}  // namespace
