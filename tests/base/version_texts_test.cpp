#include "base/version_texts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/launcher/temp_dir.h"

namespace {

TEST(VersionTextsField, ReadsTheVersionOfEitherShapeOrKeepsTheFallback) {
  struct Case {
    const char* name;
    const char* content;  // null: no file
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"nested map", "{\"version\": \"1_2_3\", \"list\": {}}", "1_2_3"},
      {"flat map", "{\"version\": {\"md5\": \"4_5_6\", \"size\": 0}}", "4_5_6"},
      {"version as a number in md5", "{\"version\": {\"md5\": 7, \"size\": 0}}", "7"},
      {"no file", nullptr, "fallback"},
      {"not JSON", "{\"version\": ", "fallback"},
      {"no version", "{\"list\": {}}", "fallback"},
      {"null version", "{\"version\": null}", "fallback"},
      {"version object without md5", "{\"version\": {\"size\": 0}}", ""},
      {"version of another type", "{\"version\": [1]}", "fallback"},
      {"md5 that cannot be text", "{\"version\": {\"md5\": {}}}", "fallback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.content) dir.WriteFile("map.txt", c.content);
    std::string out = "before";
    ReadVersionField(dir.Sub("map.txt"), out, "fallback");
    EXPECT_EQ(out, c.expected);
  }
}

TEST(VersionTextsDisplay, GroupsTheFirstPartAndSwapsTheOthers) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1020304_5_6", "1.2.3.4.6.5"},
      {"10203_0_1", "1.2.3.1.0"},
      {"10000_1_2", "0.100.0.2.1"},
      {"1000000_0_0", "100.0.0.0.0"},
      {"1000001_0_0", "1.0.0.1.0.0"},
      {"5_1_2", "0.0.5.2.1"},
      {"1_2", "1_2"},
      {"1_2_3_4", "1_2_3_4"},
      {"", ""},
  };
  for (const auto& [version, shown] : cases) {
    EXPECT_EQ(FormatDisplayVersion(version), shown) << version;
  }
}

TEST(VersionTextsCompare, RanksFirstThirdSecondAndHonoursTheBound) {
  struct Case {
    std::string first, second, bound;
    int result;
  };
  const std::vector<Case> cases = {
      {"", "1_2_3", "", 0},
      {"1_2_3", "", "", -1},
      {"x", "1_2_3", "", -2},
      {"1_2", "1_2_3", "", -2},
      {"1_2_3", "1_2_3_4", "", -3},
      {"1_2_3", "1_2_3", "bad", -4},
      {"1_2_3", "1_5_2", "", 1},  // the third part decides before the second
      {"1_5_2", "1_2_3", "", -6},
      {"1_2_3", "1_2_3", "", -6},
      {"2_0_0", "1_9_9", "", 1},
      {"1_2_4", "1_2_3", "1_2_3", 1},  // bound equal to second is not consulted
      {"1_2_4", "1_2_3", "1_2_5", -7},
      {"1_2_6", "1_2_3", "1_2_5", -5},
      {"1_2_5", "1_2_3", "1_2_5", 1},
      {"1_2_5", "1_2_6", "1_2_5", -6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareVersions(c.first, c.second, c.bound), c.result)
        << c.first << " " << c.second << " " << c.bound;
  }
}

TEST(VersionTextsChecks, GameVersionChangesOnlyBetweenTwoKnownVersions) {
  EXPECT_TRUE(IsGameVersionChanged("1_2_4", "1_2_3"));
  EXPECT_FALSE(IsGameVersionChanged("1_2_3", "1_2_3"));
  EXPECT_FALSE(IsGameVersionChanged("", "1_2_3"));
  EXPECT_FALSE(IsGameVersionChanged("1_2_3", ""));
}

// Runs the body with the launcher folder (the current directory) set to a fresh folder.
class LauncherFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  TempDir dir_;
  std::filesystem::path previous_;
};

TEST_F(LauncherFolderTest, LauncherVersionComesFromItsMapOrDefaults) {
  EXPECT_EQ(LoadLauncherVersion(), "1.0.0");
  dir_.WriteFile("launcher_version_map.txt", "{\"version\": \"2.3.4\", \"list\": {}}");
  EXPECT_EQ(LoadLauncherVersion(), "2.3.4");
}

}  // namespace
