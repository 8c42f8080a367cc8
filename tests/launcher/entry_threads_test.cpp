// The UI thread and the worker thread of a launcher run: start-up, the repeating ticks and the
// orderly shutdown, in this process with the launcher's own folder a temporary one.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "base/thread_registry.h"
#include "launcher/launcher_context.h"
#include "tests/launcher/entry_in_process.h"
#include "tests/launcher/entry_process.h"
#include "update/resource_reload.h"
#include "update/state.h"
#include "update/state_machine.h"

namespace {

using entry_test::InProcessLauncherTest;
using entry_test::ProbeWindow;
using entry_test::WaitUntil;

using EntryThreadsTest = InProcessLauncherTest;

TEST_F(EntryThreadsTest, BothThreadsTickAndStopInOrder) {
  RunWithProbe([](HWND) {
    EXPECT_TRUE(ProbeWindow::replacedMainWindow.load()) << "the plain main window";
    // Start returned only after the worker's Init, so it is registered before the UI runs.
    EXPECT_TRUE(Registered(base::kThreadWorker));
    EXPECT_TRUE(Registered(base::kThreadUI));
    // The first worker tick started the launcher pass; later ticks carried it (its servers
    // refuse) through to the ready state.
    EXPECT_TRUE(WaitUntil([] { return GetCurrentStateId() == kStateEnterGame; }))
        << "the worker's ticks";
    EXPECT_TRUE(WaitUntil([] { return ProbeWindow::uiTicks.load() >= 3; })) << "UI ticks";
  });

  // Both threads are gone from the registry, so nothing can be posted to them any more.
  EXPECT_FALSE(Registered(base::kThreadWorker));
  EXPECT_FALSE(Registered(base::kThreadUI));
  EXPECT_FALSE(base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, [] {}));
  EXPECT_FALSE(base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [] {}));
  // The pass ended with the worker.
  EXPECT_EQ(LauncherContext::GetInstance().currentState.get(), nullptr);
  EXPECT_EQ(GetCurrentStateId(), -1);
  // The statistics were saved on the way out, and no main window is left behind.
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "save" / "Log.json"));
  EXPECT_EQ(entry_test::FindLauncherMainWindow(), nullptr);
  EXPECT_EQ(LauncherContext::GetInstance().GetMainWindow(), nullptr);
}

// A reload asked for by the worker after the resource archive changed runs on the UI thread,
// tells the main window that the channel texts were read again, and hands the continuation back
// to the worker.
TEST_F(EntryThreadsTest, ResourceReloadRunsOnTheUiAndContinuesOnTheWorker) {
  RunWithProbe([](HWND) {
    LauncherContext& context = LauncherContext::GetInstance();
    std::atomic<bool> continued{false};
    std::atomic<bool> continuedOnWorker{false};
    ASSERT_TRUE(base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, [&] {
      context.resourcesUpdated.store(1);
      EXPECT_TRUE(ReloadResourcesThen([&] {
        continuedOnWorker = base::ThreadRegistry::CurrentRegisteredId() == base::kThreadWorker;
        continued = true;
      }));
    }));
    EXPECT_TRUE(WaitUntil([&] { return continued.load(); })) << "the continuation";
    EXPECT_TRUE(continuedOnWorker.load());
    EXPECT_EQ(context.resourcesUpdated.load(), 0);
    EXPECT_TRUE(WaitUntil([] { return ProbeWindow::languageChanges.load() == 1; }))
        << "the main window is told of the reloaded channel texts";
  });
}

TEST_F(EntryThreadsTest, QuitRightAfterStartStopsCleanly) {
  std::thread helper([] {
    WaitUntil([] {
      return base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [] { PostQuitMessage(0); });
    });
  });
  RunMainThreadHere();
  helper.join();
  EXPECT_FALSE(Registered(base::kThreadWorker));
  EXPECT_FALSE(Registered(base::kThreadUI));
  EXPECT_EQ(LauncherContext::GetInstance().currentState.get(), nullptr);
  EXPECT_EQ(entry_test::FindLauncherMainWindow(), nullptr);
}

}  // namespace
