// Starting the game and the check whether it is installed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "context_fixture.h"
#include "launcher/launcher_context.h"
#include "launcher/process_launcher.h"

namespace {

// The lines the fake game recorded: its working folder, then its arguments. Waits a bounded
// time for the started process to write them.
std::vector<std::string> WaitForRecord(const std::filesystem::path& record) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<std::string> lines;
  std::ifstream in(record);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LaunchTest : public ContextTest {
 protected:
  // A game folder whose name has blanks, and a program named after its first word that must
  // never be the one started.
  void SetUp() override {
    gameFolder_ = root_.path() / "My Game Folder";
    std::filesystem::create_directories(gameFolder_);
    std::filesystem::copy_file(FAKE_GAME_PATH, gameFolder_ / "ORYX.exe");
    std::filesystem::copy_file(FAKE_GAME_PATH, root_.path() / "My");
    record_ = root_.path() / "record.txt";
    setenv("FAKE_GAME_RECORD", record_.c_str(), 1);
    EnvConfig config;
    config.gamePath = gameFolder_.wstring();
    LauncherContext::GetInstance().SetEnvConfig(config);
  }

  std::filesystem::path gameFolder_;
  std::filesystem::path record_;
};

TEST_F(LaunchTest, GameStartsFromFolderWithBlanksWithDigestAndPlatform) {
  LauncherContext& context = LauncherContext::GetInstance();
  context.platformValue = L"steam deck";
  context.LaunchGame("0123456789abcdef0123456789abcdef");
  const std::vector<std::string> lines = WaitForRecord(record_);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(std::filesystem::path(lines[0]), std::filesystem::canonical(gameFolder_));
  EXPECT_EQ(lines[1], (gameFolder_ / "ORYX.exe").string());
  EXPECT_EQ(lines[2], "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(lines[3], "steam");
  EXPECT_EQ(lines[4], "deck");
}

TEST_F(LaunchTest, EmptyArgumentIsSentAsTheWordEmpty) {
  LauncherContext::GetInstance().LaunchGame("");
  const std::vector<std::string> lines = WaitForRecord(record_);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "empty");
}

TEST_F(LaunchTest, StartProcessKeepsQuotedArgumentsTogether) {
  ASSERT_TRUE(StartProcess((gameFolder_ / "ORYX.exe").wstring(), L"replace \"a b\" \"\" c", L""));
  const std::vector<std::string> lines = WaitForRecord(record_);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(std::filesystem::path(lines[0]), std::filesystem::current_path());
  EXPECT_EQ(lines[2], "replace");
  EXPECT_EQ(lines[3], "a b");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "c");
}

TEST_F(LaunchTest, MissingProgramStartsNothing) {
  EXPECT_FALSE(StartProcess(L"", L"x", L""));
  EXPECT_FALSE(StartProcess((root_.path() / "absent" / "ORYX.exe").wstring(), L"x", L""));
}

TEST_F(LaunchTest, GameCountsAsInstalledWhenTheProgramOpens) {
  LauncherContext& context = LauncherContext::GetInstance();
  EXPECT_TRUE(context.IsGameInstalled(L""));
  EXPECT_TRUE(context.IsGameInstalled(gameFolder_.wstring()));
  EXPECT_FALSE(context.IsGameInstalled((root_.path() / "elsewhere").wstring()));
}

}  // namespace
