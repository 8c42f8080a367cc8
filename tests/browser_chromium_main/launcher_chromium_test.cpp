// The built launcher as a user starts it, with the runtime folder beside it: with the browser
// program, the run ends in bounded time and takes every browser process with it; without it,
// the launcher works and says once why its browser views stay empty.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/browser/chromium/chromium_process.h"
#include "tests/browser_chromium/process_group.h"
#include "tests/launcher/entry_process.h"
#include "tests/launcher/temp_dir.h"

namespace {

using entry_test::LauncherProcess;

// The processes that still run with `parent` as their parent, each with its process group.
std::vector<std::pair<pid_t, pid_t>> ChildrenOf(pid_t parent) {
  std::vector<std::pair<pid_t, pid_t>> children;
  for (const platform::ProcessStat& process : platform::ListProcesses()) {
    if (process.parent == parent && process.running()) {
      children.emplace_back(process.pid, process.group);
    }
  }
  return children;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LauncherChromiumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    entry_test::UseOwnWindowStation();
    std::filesystem::create_directories(folder_ / "cef");
  }

  TempDir dir_;
  const std::filesystem::path folder_ = dir_.path() / "launcher folder";
  const std::filesystem::path errors_ = dir_.path() / "stderr.txt";
};

TEST_F(LauncherChromiumTest, EndingTheRunLeavesNoBrowserProcess) {
  if (!platform::ChromiumProcess::FindProgram(platform::ChromiumProcess::kProgramName))
    GTEST_SKIP() << "chromium-headless-shell is not installed (tools/setup.sh)";
  // The activity page comes from a loopback server; every other server is a closed port.
  httplib::Server pages;
  std::atomic<bool> fetched{false};
  pages.Get("/activity.html", [&](const httplib::Request&, httplib::Response& response) {
    fetched = true;
    response.set_content("<html><body style=\"background:#2a4\">activity</body></html>",
                         "text/html");
  });
  const int port = pages.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { pages.listen_after_bind(); });
  std::filesystem::create_directories(folder_ / "save");
  std::ofstream(folder_ / "save" / "setting.json")
      << R"({"GateURLs": ["http://127.0.0.1:1/"], "DlcURLs": ["http://127.0.0.1:1/"], )"
      << R"("TrackURL": "http://127.0.0.1:1/t", "ActivityURL": "http://127.0.0.1:)" << port
      << R"(/activity.html"})";

  LauncherProcess launcher(folder_, {}, "launcher.exe", errors_,
                           {"LAUNCHER_BROWSER_RUNTIME=chromium"});
  ASSERT_TRUE(launcher.started());
  ASSERT_NE(launcher.WaitForMainWindow(), nullptr);
  // The browser runs as the launcher's child, in a process group of its own.
  pid_t browser = -1;
  ASSERT_TRUE(entry_test::WaitUntil([&] {
    for (const auto& [child, group] : ChildrenOf(launcher.pid())) {
      if (child == group) browser = child;
    }
    return browser > 0;
  }));
  // The browser is at work on the activity page.
  EXPECT_TRUE(entry_test::WaitUntil([&] { return fetched.load(); }));

  // The run ends in its usual order within the bound, and exits cleanly (a leak found at exit
  // under the sanitizers fails the exit code).
  EXPECT_EQ(launcher.Terminate(), 0) << ReadFile(errors_);
  EXPECT_TRUE(platform::GroupEnds(browser));
  pages.stop();
  serving.join();
}

TEST_F(LauncherChromiumTest, WithoutTheBrowserProgramTheLauncherWorksAndSaysWhyOnce) {
  // The program is looked for along PATH, the runtime folder first: it is in neither.
  LauncherProcess launcher(folder_, {}, "launcher.exe", errors_,
                           {"LAUNCHER_BROWSER_RUNTIME=", "PATH=" + dir_.Sub("no-programs")});
  ASSERT_TRUE(launcher.started());
  const HWND window = launcher.WaitForMainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  // It answers a second start's request to show itself.
  EXPECT_TRUE(PostMessageW(window, 2026, 0, 0));
  EXPECT_TRUE(ChildrenOf(launcher.pid()).empty());
  EXPECT_EQ(launcher.Terminate(), 0);
  EXPECT_FALSE(IsWindow(window));

  const std::string log = ReadFile(errors_);
  const std::string why =
      "browser runtime: chromium: chromium-headless-shell is not found along PATH\n";
  const size_t first = log.find(why);
  EXPECT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find(why, first + 1), std::string::npos) << log;
  EXPECT_NE(log.find("browser runtime: none\n"), std::string::npos) << log;
}

}  // namespace
