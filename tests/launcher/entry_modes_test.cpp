// The launcher's command-line modes as a user starts them: the built launcher.exe, copied into
// a folder of its own, run as a real process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/launcher/entry_process.h"
#include "tests/launcher/temp_dir.h"

namespace {

using entry_test::LauncherProcess;

enum class Outcome {
  kEndsAtOnce,    // ends by itself without a window and without a version map
  kWritesMap,     // ends by itself after writing launcher_version_map.txt
  kRunsLauncher,  // runs with its main window until asked to end
};

struct ModeCase {
  const char* what;
  std::vector<std::string> args;
  Outcome outcome;
  int exitCode;
  const char* exeName = "launcher.exe";
  bool cefFolder = false;  // a browser runtime folder beside the program
  bool keepsOwnFile = true;
};

const ModeCase kModeCases[] = {
    {"no arguments", {}, Outcome::kRunsLauncher, 0},
    {"no arguments, runtime folder beside it", {}, Outcome::kRunsLauncher, 0, "launcher.exe", true},
    {"replace started by hand as launcher.exe", {"replace", "", "", ""}, Outcome::kEndsAtOnce, 0},
    {"replace as the temporary copy",
     {"replace", "", "", ""},
     Outcome::kEndsAtOnce,
     0,
     "launcher_temp.exe",
     false,
     false},
    {"Replace in capitals", {"Replace", "", "", ""}, Outcome::kRunsLauncher, 0},
    {"replace with 4 arguments", {"replace", "a", "b"}, Outcome::kRunsLauncher, 0},
    {"make_version", {"make_version", "2.3.4"}, Outcome::kWritesMap, 0},
    {"make_version with 4 arguments", {"make_version", "2.3.4", "x"}, Outcome::kRunsLauncher, 0},
    {"set_language", {"set_language", "ja"}, Outcome::kRunsLauncher, 0},
    {"set_language with an empty language", {"set_language", ""}, Outcome::kRunsLauncher, 0},
    {"set_language with option", {"set_language", "en", "taa"}, Outcome::kRunsLauncher, 0},
    {"set_platform", {"set_platform", "store"}, Outcome::kRunsLauncher, 0},
    {"set_platform with 4 arguments", {"set_platform", "store", "x"}, Outcome::kRunsLauncher, 0},
    {"unknown mode", {"something", "else"}, Outcome::kRunsLauncher, 0},
    {"six arguments", {"a", "b", "c", "d", "e"}, Outcome::kRunsLauncher, 0},
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(EntryModesTest, EachCommandLineRunsItsOwnLife) {
  entry_test::UseOwnWindowStation();
  for (const ModeCase& c : kModeCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::filesystem::path folder = dir.path() / "launcher folder";
    if (c.cefFolder) std::filesystem::create_directories(folder / "cef");
    LauncherProcess launcher(folder, c.args, c.exeName);
    ASSERT_TRUE(launcher.started());
    const std::filesystem::path map = folder / "launcher_version_map.txt";

    if (c.outcome == Outcome::kRunsLauncher) {
      const HWND main = launcher.WaitForMainWindow();
      ASSERT_NE(main, nullptr);
      // The launcher opens its main window; the window is marked as the main one while it is
      // made, before it is shown.
      EXPECT_TRUE(entry_test::WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
      EXPECT_EQ(launcher.Terminate(), c.exitCode);
      EXPECT_EQ(entry_test::FindLauncherMainWindow(), nullptr);
      EXPECT_FALSE(std::filesystem::exists(map));
      continue;
    }
    EXPECT_EQ(launcher.Wait(), c.exitCode);
    EXPECT_EQ(entry_test::FindLauncherMainWindow(), nullptr);
    EXPECT_EQ(std::filesystem::exists(folder / c.exeName), c.keepsOwnFile);
    if (c.outcome == Outcome::kWritesMap) {
      const std::string text = ReadFile(map);
      EXPECT_NE(text.find("\"version\" : \"2.3.4\""), std::string::npos) << text;
      EXPECT_NE(text.find("\"launcher.exe\""), std::string::npos) << text;
    } else {
      EXPECT_FALSE(std::filesystem::exists(map));
    }
  }
}

// The tool runs still end with 0 when they fail, but each says why in one line on standard
// error.
TEST(EntryModesTest, FailedToolRunsSayWhyOnStandardError) {
  struct FailureCase {
    const char* what;
    std::vector<std::string> args;
    const char* blocker;  // made a folder, so that nothing can be written at that path
    const char* line;
  };
  const FailureCase cases[] = {
      {"replace with a missing source",
       {"replace", "update/missing.exe", "target.exe", ""},
       nullptr,
       "launcher: replace: the source file update/missing.exe is missing; target.exe stays as it "
       "was\n"},
      {"replace onto a folder",
       {"replace", "update/launcher.exe", "target.exe", ""},
       "target.exe",
       "launcher: replace: cannot copy update/launcher.exe over target.exe: "},
      {"make_version with an unwritable map",
       {"make_version", "2.3.4"},
       "launcher_version_map.txt",
       "launcher: make_version: cannot write .\\launcher_version_map.txt\n"},
  };
  entry_test::UseOwnWindowStation();
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::filesystem::path folder = dir.path() / "launcher folder";
    std::filesystem::create_directories(folder / "update");
    std::ofstream(folder / "update" / "launcher.exe") << "new launcher";
    if (c.blocker != nullptr) std::filesystem::create_directories(folder / c.blocker / "inner");
    const std::filesystem::path errors = dir.path() / "stderr.txt";
    LauncherProcess tool(folder, c.args, "launcher.exe", errors);
    ASSERT_TRUE(tool.started());
    EXPECT_EQ(tool.Wait(), 0);
    const std::string text = ReadFile(errors);
    EXPECT_EQ(text.rfind(c.line, 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    // Nothing was lost on the way: the new launcher waits in the update folder still.
    EXPECT_EQ(ReadFile(folder / "update" / "launcher.exe"), "new launcher");
    if (c.blocker != nullptr) {
      EXPECT_TRUE(std::filesystem::is_directory(folder / c.blocker));
    }
  }
}

// The modes count the arguments the process was given, whatever the program's own path holds.
TEST(EntryModesTest, ModesHoldForAnyProgramPath) {
  const char* folders[] = {"quote \" in it", "\"quoted\" name", "ends in a quote\""};
  entry_test::UseOwnWindowStation();
  for (const char* name : folders) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::filesystem::path folder = dir.path() / name;
    LauncherProcess tool(folder, {"make_version", "2.3.4"});
    ASSERT_TRUE(tool.started());
    EXPECT_EQ(tool.Wait(), 0);
    EXPECT_NE(ReadFile(folder / "launcher_version_map.txt").find("\"version\" : \"2.3.4\""),
              std::string::npos);
  }
}

TEST(EntryModesTest, MakeVersionWorksWhileALauncherRuns) {
  entry_test::UseOwnWindowStation();
  TempDir dir;
  LauncherProcess running(dir.path() / "running", {});
  const HWND window = running.WaitForMainWindow();
  ASSERT_NE(window, nullptr);
  // Hidden, as in the tray: a start that raised it would show it.
  ShowWindow(window, SW_HIDE);
  ASSERT_FALSE(IsWindowVisible(window));

  LauncherProcess tool(dir.path() / "tool", {"make_version", "7.8.9"});
  EXPECT_EQ(tool.Wait(), 0);
  EXPECT_NE(ReadFile(dir.path() / "tool" / "launcher_version_map.txt").find("7.8.9"),
            std::string::npos);
  // The tool run neither raised nor replaced the running launcher.
  EXPECT_EQ(entry_test::FindLauncherMainWindow(), window);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(running.Terminate(), 0);
}

}  // namespace
