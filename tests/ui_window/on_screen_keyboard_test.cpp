#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/windows.h"
#include "tests/launcher/temp_dir.h"
#include "tests/ui_window/driven_timers.h"
#include "tests/ui_window/private_station.h"
#include "ui/window/keyboard_program_finder.h"
#include "ui/window/on_screen_keyboard_manager.h"

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kKeyboardClass[] = L"IPTip_Main_Window";

// The processes this process has started and not yet reaped. Read at once after a spawn, it
// tells whether one happened.
std::set<std::string> ChildProcesses() {
  std::set<std::string> children;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream in(task.path() / "children");
    std::string pid;
    while (in >> pid) children.insert(pid);
  }
  return children;
}

// Waits for something another process does, with a generous limit.
bool EventuallyTrue(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The process's private window station, and a program search path whose one folder holds the
// stand-in keyboard under a known keyboard name. The keyboard's checks run on the test's thread
// through a timer manager it drives.
class OnScreenKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UsePrivateWindowStation();
    fs::create_directories(dir_.path() / "bin");
    setenv("STAND_IN_KEYBOARD_RECORD", record_.c_str(), 1);
    if (const char* path = getenv("PATH")) savedPath_ = path;
    setenv("PATH", dir_.Sub("bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    if (const HWND keyboard = FindWindowW(kKeyboardClass, nullptr)) {
      PostMessageW(keyboard, WM_CLOSE, 0, 0);
    }
    EXPECT_TRUE(EventuallyTrue([] { return ChildProcesses().empty(); }));
  }

  void InstallKeyboard() {
    fs::create_symlink(STAND_IN_KEYBOARD_PATH, dir_.path() / "bin/onboard");
  }
  // Lets the 10 ms of the pending checks pass.
  void RunChecks() { timers_.PollAt(timers_.NowMs() + 10); }
  std::string Record() const {
    std::ifstream in(record_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TempDir dir_;
  std::string record_ = dir_.Sub("record.txt");
  std::string savedPath_;
  DrivenTimers timers_;
  ui::OnScreenKeyboardManager keyboard_{timers_.manager()};
};

TEST_F(OnScreenKeyboardTest, ShowStartsTheKeyboardOnceAndHideClosesIt) {
  InstallKeyboard();
  keyboard_.ShowKeyboard(true);
  EXPECT_TRUE(ChildProcesses().empty()) << "the request acted before its check";
  RunChecks();
  const std::set<std::string> started = ChildProcesses();
  ASSERT_EQ(started.size(), 1u);
  ASSERT_TRUE(EventuallyTrue([] { return FindWindowW(kKeyboardClass, nullptr) != nullptr; }));

  keyboard_.ShowKeyboard(true);  // already showing: nothing to do
  RunChecks();
  EXPECT_EQ(ChildProcesses(), started);

  keyboard_.ShowKeyboard(false);
  RunChecks();
  EXPECT_TRUE(EventuallyTrue([] { return ChildProcesses().empty(); }));
  EXPECT_EQ(FindWindowW(kKeyboardClass, nullptr), nullptr);
  EXPECT_EQ(Record(), "started\nclosed\n");
}

TEST_F(OnScreenKeyboardTest, RequestsThatEndHiddenStartNothing) {
  struct Case {
    const char* what;
    bool installed;
    std::vector<bool> requests;  // made at once, before the checks run
  };
  const Case cases[] = {
      {"show then hide within the delay", true, {true, false}},
      {"no keyboard installed", false, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir_.path() / "bin/onboard");
    if (c.installed) InstallKeyboard();
    for (bool show : c.requests) keyboard_.ShowKeyboard(show);
    RunChecks();
    EXPECT_TRUE(ChildProcesses().empty());
  }
}

TEST_F(OnScreenKeyboardTest, PendingCheckDiesWithTheManager) {
  InstallKeyboard();
  {
    ui::OnScreenKeyboardManager shortLived(timers_.manager());
    shortLived.ShowKeyboard(true);
  }
  RunChecks();
  EXPECT_TRUE(ChildProcesses().empty());
}

TEST(KeyboardProgramFinderTest, FindsTheFirstKnownExecutableInAbsoluteSearchFolders) {
  TempDir dir;
  const auto make = [&](const std::string& relative, fs::perms perms) {
    dir.WriteFile(relative, "#!/bin/true\n");
    fs::permissions(dir.path() / relative, perms);
  };
  const fs::perms executable = fs::perms::owner_read | fs::perms::owner_exec;
  make("plain/onboard", executable);
  make("later/xvkbd", executable);
  make("notexec/onboard", fs::perms::owner_read);
  fs::create_directories(dir.path() / "folder/onboard");
  make("unknown/keyboard", executable);
  const std::string root = dir.path().string();
  const fs::path previous = fs::current_path();
  fs::current_path(dir.path());

  struct Case {
    std::string searchPath;
    std::string expected;  // relative to the folder; empty: none
  };
  const Case cases[] = {
      {root + "/plain", "plain/onboard"},
      {"", ""},
      {"plain:./plain::", ""},  // relative folders would search the current folder
      {root + "/notexec:" + root + "/folder:" + root + "/plain", "plain/onboard"},
      {root + "/later:" + root + "/plain", "plain/onboard"},  // the preferred name wins
      {root + "/later:" + root + "/unknown", "later/xvkbd"},
      {root + "/unknown:/nonexistent", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.searchPath);
    EXPECT_EQ(ui::FindKeyboardProgram(c.searchPath),
              c.expected.empty() ? "" : (dir.path() / c.expected).string());
  }
  fs::current_path(previous);
}

}  // namespace
