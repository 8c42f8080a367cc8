// The demo game as the launcher meets it: a second process that holds the game's mutex, opens a
// "UnityWndClass" window, registers it once with each launcher window and asks its three
// pre-download questions, which a stand-in launcher window answers here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/windows.h"
#include "tests/demo_game/demo_game_process.h"
#include "tests/launcher/temp_dir.h"
#include "tests/ui_window/private_station.h"

extern char** environ;

namespace {

constexpr auto kGiveUp = std::chrono::seconds(30);

// What the stand-in launcher window saw of the game.
struct LauncherRecord {
  int registrations = 0;
  HWND game = nullptr;
  int stageQuestions = 0;
  int progressQuestions = 0;
  int speedQuestions = 0;
};

// The window procedure is a plain function without access to the fixture, so it reaches the
// running test's counts through this pointer, which is set in SetUp and cleared in TearDown.
LauncherRecord* record = nullptr;

// Registration (2525) brings the game's window in lParam. Each question is counted and then
// answered by a posted message to that window, so the answers depend on a registration having come
// first.
LRESULT CALLBACK StandInLauncherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case 2525:
      ++record->registrations;
      record->game = reinterpret_cast<HWND>(lParam);
      return 0;
    case 2526:
      ++record->stageQuestions;
      PostMessageW(record->game, 2527, 0, 3);
      return 0;
    case 2528:
      ++record->progressQuestions;
      PostMessageW(record->game, 2529, 1000, 250);
      return 0;
    case 2530:
      ++record->speedQuestions;
      PostMessageW(record->game, 2531, 7, 2048);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

HWND CreateStandInLauncher() {
  // A class name can be registered only once per process, so the static result is shared by both
  // tests and by the second launcher window of the restart test.
  static const bool registered = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = StandInLauncherProc;
    windowClass.lpszClassName = L"Launcher";
    return RegisterClassW(&windowClass) != 0;
  }();
  if (!registered) return nullptr;
  return CreateWindowExW(0, L"Launcher", L"launcher", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                         nullptr, nullptr);
}

// Serves this thread's messages until `done` holds or the deadline passes.
bool PumpUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kGiveUp;
  // The condition is tested before the clock, so one that already holds succeeds without serving
  // any message.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

bool GameMutexExists() {
  // CreateMutexW also succeeds when the mutex exists; only the last error tells the two cases
  // apart, so it is read before any other call. Closing the probe matters: a mutex created here
  // would otherwise live on and make later checks report a running game.
  const HANDLE probe = CreateMutexW(nullptr, FALSE, L"_Oryx_Instance_");
  const bool exists = GetLastError() == ERROR_ALREADY_EXISTS;
  if (probe != nullptr) CloseHandle(probe);
  return exists;
}

class DemoGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UsePrivateWindowStation();
    record = &record_;
    // DemoGameProcess makes this folder the game's current directory.
    folder_.WriteFile("oryx_release.txt", "1_0_2\n");
  }
  void TearDown() override { record = nullptr; }

  TempDir folder_;
  LauncherRecord record_;
};

TEST_F(DemoGameTest, RegistersOnceAndAsksItsQuestionsWhileHoldingTheMutex) {
  HWND launcher = CreateStandInLauncher();
  ASSERT_NE(launcher, nullptr);
  DemoGameProcess game(folder_.path().string());
  ASSERT_TRUE(game.started());

  // Three speed questions mean several rounds have passed, time enough for a repeated registration
  // to show up in the count.
  ASSERT_TRUE(PumpUntil([&] { return record_.speedQuestions >= 3; }));
  EXPECT_EQ(record_.registrations, 1);
  EXPECT_GE(record_.stageQuestions, 3);
  EXPECT_GE(record_.progressQuestions, 3);
  ASSERT_TRUE(IsWindow(record_.game));
  wchar_t className[64] = {};
  GetClassNameW(record_.game, className, 64);
  EXPECT_STREQ(className, L"UnityWndClass");
  EXPECT_TRUE(GameMutexExists());

  // A second start finds the mutex taken and ends at once, leaving the first one alone.
  DemoGameProcess second(folder_.path().string());
  ASSERT_TRUE(second.started());
  EXPECT_EQ(second.WaitForExit(), 0);
  EXPECT_TRUE(IsWindow(record_.game));

  PostMessageW(record_.game, WM_CLOSE, 0, 0);
  // The process is waited for before the mutex is probed, since the mutex lasts until the game's
  // handle is closed.
  EXPECT_EQ(game.WaitForExit(), 0);
  EXPECT_FALSE(GameMutexExists());
  DestroyWindow(launcher);
}

TEST_F(DemoGameTest, RegistersAgainWithALauncherStartedAnew) {
  HWND first = CreateStandInLauncher();
  ASSERT_NE(first, nullptr);
  DemoGameProcess game(folder_.path().string());
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(PumpUntil([&] { return record_.registrations == 1; }));
  DestroyWindow(first);

  HWND second = CreateStandInLauncher();
  ASSERT_NE(second, nullptr);
  // The counts run on across both launcher windows, so progress is measured from here: with 4
  // questions so far, the wait ends at 6.
  const int questionsBefore = record_.stageQuestions;
  ASSERT_TRUE(PumpUntil([&] { return record_.stageQuestions >= questionsBefore + 2; }));
  // One registration for each launcher window. The game still runs at this point, and its
  // destructor kills it.
  EXPECT_EQ(record_.registrations, 2);
  DestroyWindow(second);
}

}  // namespace
