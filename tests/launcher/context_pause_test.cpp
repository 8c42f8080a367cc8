// Pausing and resuming the transfer engine through the context.
#include <gtest/gtest.h>

#include <vector>

#include "context_server_fixture.h"
#include "update/download_types.h"

namespace {

TEST_F(ContextServerTest, TogglePauseDownloadsPausesThenResumesAndTellsTheMainWindow) {
  HWND main = nullptr;
  // A window's messages go to the thread that created it, so the window is made on the UI thread.
  RunOn(base::kThreadUI, [&] {
    RecordingWindows::Register(L"Launcher");
    main = RecordingWindows::Create(L"Launcher");
    context_.SetMainWindow(main);
  });
  DownloadManager& downloads = DownloadManager::GetInstance();

  context_.TogglePauseDownloads();
  // An empty task returns only after the tasks posted to the worker before it, so the flag is read
  // once they have run.
  RunOn(base::kThreadWorker, [] {});
  EXPECT_TRUE(downloads.paused);
  context_.TogglePauseDownloads();
  RunOn(base::kThreadWorker, [] {});
  EXPECT_FALSE(downloads.paused);
  RunOn(base::kThreadUI, [] {});

  std::vector<LPARAM> pausedFlags;
  for (const auto& entry : RecordingWindows::Entries()) {
    if (entry.window == main && entry.message == kDownloadPausedMessage) {
      EXPECT_EQ(entry.wParam, 0u);
      pausedFlags.push_back(entry.lParam);
    }
  }
  EXPECT_EQ(pausedFlags, (std::vector<LPARAM>{1, 0}));

  // DestroyWindow works only on the creating thread. The context lets go of the window first, so
  // it never holds a destroyed one.
  RunOn(base::kThreadUI, [&] {
    context_.SetMainWindow(nullptr);
    DestroyWindow(main);
  });
}

}  // namespace
