// Starting the game, the check whether it is installed, and the started game's window talking
// with the launcher.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "base/process_launcher.h"
#include "context_fixture.h"
#include "launcher/launcher_context.h"
#include "update/state_machine.h"

namespace {

// Waits a bounded time for `done` to hold; its last answer.
bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

// The lines a started fake game wrote to `record` (its working folder, then its arguments; or
// its answers), once the file is there.
std::vector<std::string> WaitForRecord(const std::filesystem::path& record) {
  WaitUntil([&record] { return std::filesystem::exists(record); });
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
  context.platformValue = L"store deck";
  context.LaunchGame("0123456789abcdef0123456789abcdef");
  const std::vector<std::string> lines = WaitForRecord(record_);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(std::filesystem::path(lines[0]), std::filesystem::canonical(gameFolder_));
  EXPECT_EQ(lines[1], (gameFolder_ / "ORYX.exe").string());
  EXPECT_EQ(lines[2], "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(lines[3], "store");
  EXPECT_EQ(lines[4], "deck");
}

// The ready state's game start: the game finds the hand-over files in its save folder when it
// starts, with the digest of its version map and the platform value on its command line.
TEST_F(LaunchTest, ReadyStateHandsTheFilesOverAndStartsTheGameWithTheMapDigest) {
  const std::filesystem::path save = root_.path() / "launcher" / "save";
  std::filesystem::create_directories(save);
  std::ofstream(save / "gid.txt", std::ios::binary) << "cn_official";
  std::ofstream(save / "TransToGame", std::ios::binary) << "{\"token\": 7}";
  std::ofstream(gameFolder_ / "version_map.txt", std::ios::binary) << "abc";
  const std::filesystem::path handOver = root_.path() / "handover.txt";
  setenv("FAKE_GAME_HANDOVER", handOver.c_str(), 1);
  LauncherContext& context = LauncherContext::GetInstance();
  context.platformValue = L"store";
  context.launchAfterUpdate = true;
  StartThreads();
  RunOn(base::kThreadWorker, MakeReadyState);

  const std::vector<std::string> lines = WaitForRecord(record_);
  unsetenv("FAKE_GAME_HANDOVER");
  RunOn(base::kThreadWorker, [&context] { context.StopWorker(); });
  EXPECT_EQ(context.currentState.get(), nullptr);  // the ready state left with the worker
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], (gameFolder_ / "ORYX.exe").string());
  EXPECT_EQ(lines[2], "900150983cd24fb0d6963f7d28e17f72");  // MD5 of "abc"
  EXPECT_EQ(lines[3], "store");
  EXPECT_EQ(WaitForRecord(handOver),
            (std::vector<std::string>{"gid.txt: cn_official", "TransToGame: {\"token\": 7}"}));
  EXPECT_FALSE(std::filesystem::exists(save / "gid.txt"));
  EXPECT_FALSE(std::filesystem::exists(save / "TransToGame"));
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

// The launcher's main window on a thread of its own, answering 2525 the way the main window
// does: the window in lParam is registered with the context.
class MainWindowThread {
 public:
  MainWindowThread() : thread_([this] { Run(); }) {
    WaitUntil([this] { return window_.load() != nullptr; });
  }
  ~MainWindowThread() {
    PostMessageW(window_.load(), WM_CLOSE, 0, 0);
    thread_.join();
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kGameRegisterWindow) {
      LauncherContext::GetInstance().RegisterGameWindow(reinterpret_cast<HWND>(lParam));
      return 0;
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  void Run() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &MainWindowThread::Procedure;
    wc.lpszClassName = L"Launcher";
    RegisterClassW(&wc);
    window_ = CreateWindowExW(0, wc.lpszClassName, L"Launcher", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                              nullptr, nullptr, nullptr, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  }

  std::atomic<HWND> window_{nullptr};
  std::thread thread_;
};

// A started game whose window talks with the launcher's main window.
class GameWindowTest : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    setenv("FAKE_GAME_ANSWERS", answers_.c_str(), 1);
    StartThreads();
    mainWindow_.emplace();
    LauncherContext::GetInstance().LaunchGame("0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(WaitUntil([this] { return (game_ = FindWindowW(kGameWindowClass, nullptr)); }));
  }
  void TearDown() override { unsetenv("FAKE_GAME_ANSWERS"); }

  // Posts the three pre-download answers from the worker; the game records what reaches it.
  void ExpectAnswersReachTheGame() {
    LauncherContext& context = LauncherContext::GetInstance();
    context.PostToGameWindows(kGamePreDownloadStage, 0, 3);
    context.PostToGameWindows(kGamePreDownloadProgress, 5368709120, 1024);
    context.PostToGameWindows(kGamePreDownloadSpeed, 61, 2048);
    EXPECT_EQ(WaitForRecord(answers_),
              (std::vector<std::string>{"2527 0 3", "2529 5368709120 1024", "2531 61 2048"}));
  }

  std::filesystem::path answers_ = root_.path() / "answers.txt";
  std::optional<MainWindowThread> mainWindow_;
  HWND game_ = nullptr;
};

// Registered or not yet, the game's window gets each answer once.
TEST_F(GameWindowTest, AnswersReachTheStartedGameOnce) { ExpectAnswersReachTheGame(); }

TEST_F(GameWindowTest, StartedGameRegistersItsWindow) {
  wchar_t className[32] = {};
  ASSERT_GT(GetClassNameW(game_, className, 32), 0);
  EXPECT_STREQ(className, L"UnityWndClass");
  LauncherContext& context = LauncherContext::GetInstance();
  ASSERT_TRUE(WaitUntil([&context] { return !context.GetGameWindows().empty(); }));
  EXPECT_EQ(context.GetGameWindows(), std::vector<HWND>{game_});
  ExpectAnswersReachTheGame();
}

}  // namespace
