// One launcher at a time: a second start brings the running launcher's main window forward
// and ends with 0. Both launchers are real processes, each in its own folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/launcher/entry_in_process.h"
#include "tests/launcher/entry_process.h"
#include "tests/launcher/temp_dir.h"

namespace {

using entry_test::InProcessLauncherTest;
using entry_test::LauncherProcess;
using entry_test::ProbeWindow;
using entry_test::WaitUntil;

struct RaiseCase {
  const char* what;
  int firstShow;  // what the test does to the running launcher's window first
  std::vector<std::string> secondArgs;
};

const RaiseCase kRaiseCases[] = {
    {"hidden window, plain second start", SW_HIDE, {}},
    {"hidden window, second start with a language", SW_HIDE, {"set_language", "ja"}},
    {"minimised window", SW_MINIMIZE, {}},
    {"shown window", SW_SHOW, {"set_platform", "store"}},
};

TEST(EntrySingleInstanceTest, SecondStartRaisesTheRunningLauncherAndEnds) {
  entry_test::UseOwnWindowStation();
  for (const RaiseCase& c : kRaiseCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    LauncherProcess first(dir.path() / "first", {});
    const HWND window = first.WaitForMainWindow();
    ASSERT_NE(window, nullptr);
    ShowWindow(window, c.firstShow);
    const BOOL visible = c.firstShow == SW_HIDE ? FALSE : TRUE;
    ASSERT_TRUE(entry_test::WaitUntil([&] { return IsWindowVisible(window) == visible; }));

    LauncherProcess second(dir.path() / "second", c.secondArgs);
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsIconic(window));
    // The second start made no window of its own and the first keeps running.
    EXPECT_EQ(entry_test::FindLauncherMainWindow(), window);
    EXPECT_EQ(GetPropW(window, entry_test::kInstanceProperty), reinterpret_cast<HANDLE>(window));

    EXPECT_EQ(first.Terminate(), 0);
  }
}

// The running launcher is this process, so the test sees what reaches its main window and which
// window is in front.
using EntrySecondStartTest = InProcessLauncherTest;

struct ProbeCase {
  const char* what;
  int firstShow;     // how the test shows the probe first, not in front; -1: it stays hidden
  int showRequests;  // 2026 posts the second start makes
};

const ProbeCase kProbeCases[] = {
    {"hidden window", -1, 1},
    {"shown window", SW_SHOWNOACTIVATE, 0},
    {"minimised window", SW_SHOWMINNOACTIVE, 0},
};

TEST_F(EntrySecondStartTest, PostsShowOnlyWhenHiddenAndBringsTheWindowToTheFront) {
  // The semaphore that the launcher's own start takes; held here for the run in this process.
  HANDLE instance = CreateSemaphoreW(nullptr, 1, 1, entry_test::kInstanceProperty);
  ASSERT_NE(instance, nullptr);
  for (const ProbeCase& c : kProbeCases) {
    RunWithProbe([&](HWND probe) {
      SCOPED_TRACE(c.what);  // the body runs on a helper thread
      if (c.firstShow >= 0) ShowWindow(probe, c.firstShow);
      EXPECT_NE(GetForegroundWindow(), probe);

      LauncherProcess second(dir_.path() / c.what, {});
      EXPECT_EQ(second.Wait(), 0);
      PostMessageW(probe, ProbeWindow::kMarker, 0, 0);
      EXPECT_TRUE(WaitUntil([] { return ProbeWindow::markers.load() == 1; }));
      EXPECT_EQ(ProbeWindow::showRequests.load(), c.showRequests);
      EXPECT_TRUE(IsWindowVisible(probe));
      EXPECT_FALSE(IsIconic(probe));
      EXPECT_EQ(GetForegroundWindow(), probe);
    });
  }
  CloseHandle(instance);
}

TEST(EntrySingleInstanceTest, SecondStartWithoutAWindowEndsQuietly) {
  entry_test::UseOwnWindowStation();
  TempDir dir;
  // The named semaphore is held by this process, as by a launcher that is still starting.
  HANDLE held = CreateSemaphoreW(nullptr, 1, 1, entry_test::kInstanceProperty);
  ASSERT_NE(held, nullptr);
  LauncherProcess second(dir.path() / "second", {});
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_EQ(entry_test::FindLauncherMainWindow(), nullptr);
  CloseHandle(held);

  // Once the holder is gone, the next start is the first instance again.
  LauncherProcess next(dir.path() / "next", {});
  EXPECT_NE(next.WaitForMainWindow(), nullptr);
  EXPECT_EQ(next.Terminate(), 0);
}

TEST(EntrySingleInstanceTest, AnotherProcessCannotCloseOrHideTheMainWindow) {
  entry_test::UseOwnWindowStation();
  TempDir dir;
  LauncherProcess launcher(dir.path() / "launcher", {});
  const HWND window = launcher.WaitForMainWindow();
  ASSERT_NE(window, nullptr);
  // The window takes from other processes only the show request and the game's messages.
  EXPECT_FALSE(PostMessageW(window, WM_CLOSE, 0, 0));
  EXPECT_FALSE(PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0));
  EXPECT_FALSE(PostMessageW(window, 2028, 0, 0));
  EXPECT_FALSE(PostMessageW(window, 2027, 0, 0));
  EXPECT_TRUE(PostMessageW(window, 2026, 0, 0));
  EXPECT_TRUE(IsWindow(window));
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(launcher.Terminate(), 0);
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
