/*
 * Brings the browser runtime up and takes the UI loop down. PrepareRuntimePath changes the process
 * environment, Initialize fills the settings and starts the runtime, and PostQuitMessage polls the
 * browser count until it reaches zero or the checks run out. The offscreen flag set in Initialize
 * feeds both the settings and the command line switches in ClientApp.
 */
#include "browser/cef_manager.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/folder_util.h"
#include "base/path_util.h"
#include "base/thread_registry.h"
#include "browser/client_app.h"
#include "platform/browser/cef_runtime_api.h"
#include "platform/browser/cef_string_conversion.h"
#include "platform/win_message.h"

namespace comp {

namespace {

CefString RuntimePath(const std::wstring& path) {
  return CefStringFromUtf8(base::NativePath(path));
}

}  // namespace

CefManager& CefManager::GetInstance() {
  static CefManager manager;
  return manager;
}

bool CefManager::PrepareRuntimePath() {
  const std::string folder = base::NativePath(base::GetCurrentModuleDirectory() + L"cef");
  std::error_code error;
  // The error_code form makes a failed lookup count as a missing folder instead of throwing.
  if (!std::filesystem::is_directory(folder, error)) return false;

  const char* oldPath = getenv("PATH");
  // With PATH "/usr/bin" and the folder "/opt/app/cef" the result is "/opt/app/cef:/usr/bin". An
  // unset PATH gives the folder alone, since a trailing colon would add the current directory to
  // the search.
  const std::string path = oldPath ? folder + ":" + oldPath : folder;
  setenv("PATH", path.c_str(), 1);
  setenv("ComSpec", (folder + "/dummy_cmd.exe").c_str(), 1);
  return true;
}

bool CefManager::Initialize(const std::wstring& dataFolder, CefSettings& settings) {
  offscreen_rendering_ = true;
  const CefMainArgs args;
  auto app = std::make_shared<ClientApp>();
  // The runtime returns -1 in the main process and an exit code of 0 or more once a helper process
  // has finished its work. A helper therefore leaves here, with the settings unfilled and the
  // initialised flag still clear.
  if (CefExecuteProcess(args, app) >= 0) return false;
  FillSettings(dataFolder, settings);
  initialized_ = CefInitialize(args, settings, app);
  return initialized_;
}

void CefManager::FillSettings(const std::wstring& dataFolder, CefSettings& settings) {
  // A folder that cannot be made is not reported: the runtime gets the paths all the same.
  (void)CreateDirectoryChainW(dataFolder);
  // The runtime keeps its sandbox unless the launcher runs as root, where it cannot start.
  settings.no_sandbox = geteuid() == 0;
  settings.cache_path = RuntimePath(dataFolder + L"CefLocalStorage");
  settings.log_file = RuntimePath(dataFolder + L"cef.log");
  settings.single_process = false;
  settings.multi_threaded_message_loop = true;
  settings.windowless_rendering_enabled = offscreen_rendering_;
  settings.browser_subprocess_path = RuntimePath(L".\\cef\\cef_helper.exe");
}

void CefManager::PostQuitMessage(int exitCode) { QuitWhenClosed(exitCode, kQuitChecks); }

// Plain closures: the manager lives until the process ends.
void CefManager::QuitWhenClosed(int exitCode, int checksLeft) {
  base::ThreadRegistry& threads = base::ThreadRegistry::Instance();
  // The first look is immediate and each retry uses up one check: starting from 10, the last look
  // comes after ten waits of 500000 microseconds, with none left, and quits whatever the count is.
  if (browser_count_ != 0 && checksLeft > 0) {
    threads.PostDelayedTask(
        base::kThreadUI, [this, exitCode, checksLeft] { QuitWhenClosed(exitCode, checksLeft - 1); },
        base::TimeDelta::FromMicroseconds(kQuitCheckMicroseconds));
    return;
  }
  threads.PostTask(base::kThreadUI, [exitCode] { ::PostQuitMessage(exitCode); });
}

}  // namespace comp
