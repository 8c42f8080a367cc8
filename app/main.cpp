// The launcher's entry: makes the launcher's folder current, picks the run from the command
// line, lets only one launcher run (a second start brings the running one forward), and runs
// the UI thread on the process's main thread.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/main_thread.h"
#include "base/launcher_dirs.h"
#include "base/path_util.h"
#include "base/string_util.h"
#include "browser/cef_manager.h"
#include "launcher/command_line.h"
#include "launcher/launcher_context.h"
#include "launcher/launcher_version_map_writer.h"
#include "launcher/quit_signal_watcher.h"
#include "launcher/replace_run.h"
#include "platform/browser/cef_runtime_api.h"
#include "platform/windows.h"

namespace {

constexpr UINT kShowMainWindowMessage = 2026;

// Every relative path of the launcher is resolved against its own folder from here on.
bool MakeLauncherFolderCurrent() {
  const std::wstring folder = base::GetCurrentModuleDirectory();
  std::error_code error;
  std::filesystem::current_path(base::NativePath(folder), error);
  if (!error) return true;
  std::fprintf(stderr, "launcher: cannot make %s the current folder: %s\n",
               base::NativePath(folder).c_str(), error.message().c_str());
  return false;
}

// The running launcher's main window: the first top-level window whose instance property is
// its own handle.
HWND FindRunningLauncherWindow() {
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); IsWindow(window);
       window = GetWindow(window, GW_HWNDNEXT)) {
    if (GetPropW(window, kLauncherWindowProperty) == reinterpret_cast<HANDLE>(window))
      return window;
  }
  return nullptr;
}

void RaiseRunningLauncher() {
  HWND window = FindRunningLauncherWindow();
  if (window == nullptr) return;
  if (!IsWindowVisible(window)) PostMessageW(window, kShowMainWindowMessage, 0, 0);
  ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(window);
  SetForegroundWindow(GetLastActivePopup(window));
}

// The command line's values that the context reads in its start-up.
void HandValuesToContext(const CommandLine& line) {
  LauncherContext& context = LauncherContext::GetInstance();
  if (line.languageOverride().given) {
    context.languageOverride =
        ui::StringUtil::WideToMbcs(line.languageOverride().text, ui::StringUtil::kCodePageUtf8);
  }
  if (line.platformValue().given) context.platformValue = line.platformValue().text;
}

void RunLauncher(const CommandLine& line) {
  HandValuesToContext(line);
  comp::CefManager& browser = comp::CefManager::GetInstance();
  const bool runtimePrepared = browser.PrepareRuntimePath();
  if (runtimePrepared) {
    CefSettings settings{};
    (void)browser.Initialize(base::GetCurrentModuleDirectory() + L"cef_temp\\", settings);
  } else {
    std::fprintf(
        stderr,
        "browser: no folder \"cef\" beside the launcher: browser views stay placeholders\n");
  }

  QuitSignalWatcher quitSignals;
  (void)quitSignals.Start();
  {
    MainThread mainThread;
    mainThread.RunOnCallingThread(base::FrameworkThread::kUILoop, nullptr);
  }
  quitSignals.Stop();

  if (runtimePrepared) {
    cef_shutdown();
    browser.ClearInitialized();
  }
}

}  // namespace

int main() {
  if (!MakeLauncherFolderCurrent()) return 1;

  const CommandLine line = CommandLine::FromProcess();
  CommandLine::SetCurrent(line);
  switch (line.mode()) {
    case CommandLine::Mode::kReplace:
      RunReplaceMode(line);
    case CommandLine::Mode::kMakeVersion:
      if (!WriteLauncherVersionMap(line.versionText())) {
        std::fprintf(stderr, "launcher: make_version: cannot write %s\n",
                     GetLauncherVersionMapPathA());
      }
      return 0;
    case CommandLine::Mode::kLauncher:
      break;
  }

  HANDLE instance = CreateSemaphoreW(nullptr, 1, 1, kLauncherInstanceName);
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(instance);
    RaiseRunningLauncher();
    return 0;
  }
  RunLauncher(line);
  // The first instance holds its semaphore until the process ends.
  (void)instance;
  return 0;
}
