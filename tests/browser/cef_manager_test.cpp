// The browser runtime is prepared only when a "cef" folder sits beside the program; the probe
// program runs from a temporary folder so that its own folder is the one under test.
#include "browser/cef_manager.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/browser/cef_runtime_api.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/browser/fake/fake_runtime.h"
#include "platform/kernel/utf_convert.h"
#include "tests/launcher/temp_dir.h"

namespace {

class ProbeFolder {
 public:
  ProbeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "cef_probe_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
    std::filesystem::copy_file(CEF_PROBE_PATH, path_ / "probe");
  }
  ~ProbeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

  // Runs the probe with PATH set to `path` and returns what it printed.
  std::string Run(const std::string& path) const {
    const std::string command = "PATH='" + path + "' '" + (path_ / "probe").string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "";
    std::string out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
    return out;
  }

 private:
  std::filesystem::path path_;
};

TEST(CefManagerTest, WithoutRuntimeFolderNothingIsPrepared) {
  ProbeFolder folder;
  std::filesystem::create_directory(folder.path() / "cef_temp");  // not the runtime folder
  std::filesystem::create_directory(folder.path() / "CEF");       // names are exact
  EXPECT_EQ(folder.Run("/usr/bin:/bin"),
            "prepared=0\nPATH=/usr/bin:/bin\nComSpec=\ninitialized=0\n");
}

TEST(CefManagerTest, RuntimeFolderLeadsTheSearchPath) {
  ProbeFolder folder;
  const std::filesystem::path runtime = folder.path() / "cef";
  std::filesystem::create_directory(runtime);
  EXPECT_EQ(folder.Run("/usr/bin:/bin"), "prepared=1\nPATH=" + runtime.string() +
                                             ":/usr/bin:/bin\nComSpec=" + runtime.string() +
                                             "/dummy_cmd.exe\ninitialized=0\n");
}

}  // namespace

namespace {

TEST(CefManagerStartTest, RuntimeStartsWithTheFilledSettings) {
  platform::FakeRuntime* fake = platform::FakeRuntime::Active();
  ASSERT_NE(fake, nullptr);
  fake->Reset();
  TempDir dir;
  const std::wstring data = platform::Utf8ToWide(dir.path().string()) + L"/cef_temp/";
  CefSettings settings;
  settings.log_severity = 2;
  comp::CefManager& manager = comp::CefManager::GetInstance();
  EXPECT_TRUE(manager.Initialize(data, settings));
  EXPECT_TRUE(manager.initialized());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "cef_temp"));

  const CefSettings given = fake->settings();
  EXPECT_FALSE(given.single_process);
  EXPECT_TRUE(given.multi_threaded_message_loop);
  EXPECT_TRUE(given.windowless_rendering_enabled);
  EXPECT_EQ(given.no_sandbox, geteuid() == 0);  // the sandbox goes only for root
  EXPECT_EQ(given.log_severity, 2);             // left as the caller gave it
  const std::string folder = (dir.path() / "cef_temp").string();
  EXPECT_EQ(CefStringToUtf8(given.cache_path), folder + "/CefLocalStorage");
  EXPECT_EQ(CefStringToUtf8(given.log_file), folder + "/cef.log");
  EXPECT_EQ(CefStringToUtf8(given.browser_subprocess_path), "./cef/cef_helper.exe");

  cef_shutdown();
  manager.ClearInitialized();
  EXPECT_FALSE(fake->initialized());
}

}  // namespace
