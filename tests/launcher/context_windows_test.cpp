// The context's traffic with the main window and the game's windows.
#include <gtest/gtest.h>

#include "context_fixture.h"
#include "launcher/launcher_context.h"

namespace {

constexpr const wchar_t* kMainClass = L"Launcher";
constexpr const wchar_t* kOtherClass = L"NotTheGame";

std::vector<UINT> MessagesOf(HWND window) {
  std::vector<UINT> messages;
  for (const auto& entry : RecordingWindows::Entries()) {
    if (entry.window == window) messages.push_back(entry.message);
  }
  return messages;
}

TEST_F(ContextTest, MainWindowGetsPostsOnlyWhileSet) {
  StartThreads();
  LauncherContext& context = LauncherContext::GetInstance();
  HWND main = nullptr;
  RunOn(base::kThreadUI, [&] {
    RecordingWindows::Register(kMainClass);
    main = RecordingWindows::Create(kMainClass);
    context.SetMainWindow(main);
  });
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(GetPropW(main, kLauncherWindowProperty), static_cast<HANDLE>(main));

  context.PostToMainWindow(2126, 7, 9);
  RunOn(base::kThreadUI, [] {});
  ASSERT_EQ(RecordingWindows::Entries().size(), 1u);
  EXPECT_EQ(RecordingWindows::Entries()[0].message, 2126u);
  EXPECT_EQ(RecordingWindows::Entries()[0].wParam, 7u);
  EXPECT_EQ(RecordingWindows::Entries()[0].lParam, 9);

  // Posted while the window is still set, run after it closed: dropped.
  RunOn(base::kThreadUI, [&] {
    context.PostToMainWindow(2127, 1, 2);
    context.SetMainWindow(nullptr);
    EXPECT_EQ(GetPropW(main, kLauncherWindowProperty), nullptr);
    DestroyWindow(main);
  });
  RunOn(base::kThreadUI, [] {});
  EXPECT_EQ(MessagesOf(main), std::vector<UINT>{2126});
  EXPECT_EQ(context.GetMainWindow(), nullptr);
}

TEST_F(ContextTest, GameWindowsRegisterOnceAndOnlyOfTheGameClass) {
  RecordingWindows::Register(kGameWindowClass);
  RecordingWindows::Register(kOtherClass);
  LauncherContext& context = LauncherContext::GetInstance();
  HWND game = RecordingWindows::Create(kGameWindowClass);
  HWND other = RecordingWindows::Create(kOtherClass);

  EXPECT_FALSE(context.RegisterGameWindow(other));
  EXPECT_FALSE(context.RegisterGameWindow(nullptr));
  EXPECT_TRUE(context.GetGameWindows().empty());

  EXPECT_TRUE(context.RegisterGameWindow(game));
  EXPECT_TRUE(context.RegisterGameWindow(game));
  EXPECT_EQ(context.GetGameWindows(), std::vector<HWND>{game});

  // A later registration drops the windows that have closed since.
  HWND second = RecordingWindows::Create(kGameWindowClass);
  DestroyWindow(game);
  EXPECT_TRUE(context.RegisterGameWindow(second));
  EXPECT_EQ(context.GetGameWindows(), std::vector<HWND>{second});
  DestroyWindow(second);
  DestroyWindow(other);
}

TEST_F(ContextTest, GameMessagesGoToLiveRegisteredWindowsWithoutFallback) {
  StartThreads();
  RecordingWindows::Register(kGameWindowClass);
  LauncherContext& context = LauncherContext::GetInstance();
  HWND closing = RecordingWindows::Create(kGameWindowClass);
  HWND live = RecordingWindows::Create(kGameWindowClass);
  ASSERT_TRUE(context.RegisterGameWindow(closing));
  ASSERT_TRUE(context.RegisterGameWindow(live));
  HWND unregistered = RecordingWindows::Create(kGameWindowClass);
  DestroyWindow(closing);

  context.PostToGameWindows(kGamePreDownloadStage, 0, 3);
  RunOn(base::kThreadWorker, [] {});
  RecordingWindows::Pump();

  EXPECT_EQ(MessagesOf(live), std::vector<UINT>{kGamePreDownloadStage});
  EXPECT_TRUE(MessagesOf(closing).empty());
  EXPECT_TRUE(MessagesOf(unregistered).empty());
  EXPECT_TRUE(context.ActivateGameWindow());
  DestroyWindow(live);
  DestroyWindow(unregistered);
}

TEST_F(ContextTest, GameMessagesFallBackToTheGameClassWhenNoneIsRegistered) {
  StartThreads();
  LauncherContext& context = LauncherContext::GetInstance();
  EXPECT_FALSE(context.ActivateGameWindow());
  context.PostToGameWindows(kGamePreDownloadProgress, 100, 50);  // no game: nothing is sent
  RunOn(base::kThreadWorker, [] {});

  RecordingWindows::Register(kGameWindowClass);
  HWND game = RecordingWindows::Create(kGameWindowClass);
  context.PostToGameWindows(kGamePreDownloadProgress, 100, 50);
  RunOn(base::kThreadWorker, [] {});
  RecordingWindows::Pump();

  ASSERT_EQ(RecordingWindows::Entries().size(), 1u);
  EXPECT_EQ(RecordingWindows::Entries()[0].window, game);
  EXPECT_EQ(RecordingWindows::Entries()[0].wParam, 100u);
  EXPECT_EQ(RecordingWindows::Entries()[0].lParam, 50);
  EXPECT_TRUE(context.ActivateGameWindow());
  DestroyWindow(game);
}

}  // namespace
