// A copy of the built launcher.exe in a test's own folder, started as a real process with the
// headless display back end, and the window station of the test process that can see it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/windows.h"

extern char** environ;

namespace entry_test {

constexpr const wchar_t* kInstanceProperty = L"_TAV_LAUNCHER_";

// Gives this test process a window station and named-object folder of its own, shared with the
// launchers it starts and with no other test process. Call before any window function.
inline void UseOwnWindowStation() {
  static const std::string folder = [] {
    std::string pattern = std::filesystem::temp_directory_path() / "entry_station_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return std::string();
    setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    setenv("LAUNCHER_DISPLAY_BACKEND", "headless", 1);
    // The launchers these tests start have runtime files in a "cef" folder of their own; the
    // browser is not what they test, so no Chromium is started for them.
    setenv("LAUNCHER_BROWSER_RUNTIME", "none", 1);
    return pattern;
  }();
  (void)folder;
}

// Points the launcher folder's servers at a closed loopback port, unless the test wrote its own
// settings: the launcher pass of every start then fails at once without leaving the machine.
inline void WriteOfflineSettings(const std::filesystem::path& launcherFolder) {
  const std::filesystem::path settings = launcherFolder / "save" / "setting.json";
  if (std::filesystem::exists(settings)) return;
  std::filesystem::create_directories(settings.parent_path());
  std::ofstream(settings) << R"({"GateURLs": ["http://127.0.0.1:1/"], "DlcURLs": )"
                          << R"(["http://127.0.0.1:1/"], "TrackURL": "http://127.0.0.1:1/t"})";
}

// The running launcher's main window as a second start finds it; null when there is none.
inline HWND FindLauncherMainWindow() {
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); IsWindow(window);
       window = GetWindow(window, GW_HWNDNEXT)) {
    if (GetPropW(window, kInstanceProperty) == reinterpret_cast<HANDLE>(window)) return window;
  }
  return nullptr;
}

// Polls `done` until it holds or `seconds` pass; the result of the last poll.
template <typename Condition>
bool WaitUntil(Condition done, int seconds = 60) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class LauncherProcess {
 public:
  // Copies launcher.exe into `folder` (made when missing) as `exeName`, unless a program of
  // that name is there already, and starts it there with `args`.
  // The user folders of the process (configuration, data) are inside `folder` too. Standard
  // error goes to `stderrFile` when one is given. `environment` ("NAME=value" entries) replaces
  // the variables of those names that the process would inherit.
  LauncherProcess(const std::filesystem::path& folder, const std::vector<std::string>& args,
                  const std::string& exeName = "launcher.exe",
                  const std::filesystem::path& stderrFile = {},
                  const std::vector<std::string>& environment = {}) {
    UseOwnWindowStation();
    std::filesystem::create_directories(folder);
    WriteOfflineSettings(folder);
    const std::filesystem::path exe = folder / exeName;
    std::filesystem::copy_file(LAUNCHER_EXE_PATH, exe,
                               std::filesystem::copy_options::skip_existing);

    std::vector<std::string> argTexts = {exe.string()};
    argTexts.insert(argTexts.end(), args.begin(), args.end());
    std::vector<std::string> envTexts = {"XDG_CONFIG_HOME=" + (folder / "config").string(),
                                         "XDG_DATA_HOME=" + (folder / "data").string(),
                                         "HOME=" + folder.string()};
    envTexts.insert(envTexts.end(), environment.begin(), environment.end());
    const auto replaced = [&](const std::string& text) {
      for (const std::string& given : envTexts) {
        const size_t equals = given.find('=');
        if (text.compare(0, equals + 1, given, 0, equals + 1) == 0) return true;
      }
      return false;
    };
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string text = *entry;
      if (!replaced(text)) envTexts.push_back(text);
    }
    std::vector<char*> argv = Pointers(argTexts);
    std::vector<char*> envp = Pointers(envTexts);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!stderrFile.empty()) {
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    // Started from another folder, so the launcher has to find its own.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }

  ~LauncherProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  LauncherProcess(const LauncherProcess&) = delete;
  LauncherProcess& operator=(const LauncherProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // Waits for the process to end and returns its exit code; -1 when it did not end within
  // `seconds` (it is then killed) or ended by a signal.
  int Wait(int seconds = 60) {
    if (pid_ <= 0) return -1;
    int status = 0;
    const bool ended = WaitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, seconds);
    if (!ended) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Asks a launcher run to end (SIGTERM, or the given signal) and waits for it.
  int Terminate(int signal = SIGTERM) {
    if (pid_ > 0) kill(pid_, signal);
    return Wait();
  }

  // Waits until the launcher main window of this process exists; null after `seconds`.
  HWND WaitForMainWindow(int seconds = 60) const {
    HWND found = nullptr;
    WaitUntil(
        [&] {
          found = FindLauncherMainWindow();
          DWORD owner = 0;
          if (found != nullptr) GetWindowThreadProcessId(found, &owner);
          return found != nullptr && static_cast<pid_t>(owner) == pid_;
        },
        seconds);
    return found;
  }

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  pid_t pid_ = -1;
};

}  // namespace entry_test
