#include "launcher/replace_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "base/fs_path.h"
#include "base/process_launcher.h"
#include "base/replacing_copy.h"
#include "launcher/command_line.h"
#include "launcher/game_instance_probe.h"
#include "launcher/self_update_restart.h"
#include "launcher/update_list_applier.h"
#include "platform/windows.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kPollPeriod{20};

// Polls until `done` holds or the deadline passes; whether it held.
template <typename Condition>
bool WaitUntil(Clock::time_point deadline, Condition done) {
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollPeriod);
  }
  return true;
}

// Takes the named lock, waiting for its holder until the deadline; null when it stays held.
HANDLE TakeNamedLock(const wchar_t* name, Clock::time_point deadline) {
  HANDLE taken = nullptr;
  WaitUntil(deadline, [&] {
    HANDLE handle = CreateMutexW(nullptr, FALSE, name);
    if (handle != nullptr && GetLastError() != ERROR_ALREADY_EXISTS) {
      taken = handle;
      return true;
    }
    if (handle != nullptr) CloseHandle(handle);
    return false;
  });
  return taken;
}

}  // namespace

ReplaceRun::ReplaceRun(std::wstring source, std::wstring target, std::wstring run)
    : source_(std::move(source)), target_(std::move(target)), run_(std::move(run)) {}

std::string ReplaceRun::Apply(std::chrono::milliseconds waitLimit) const {
  const bool launcherEnded =
      WaitUntil(Clock::now() + waitLimit, [] { return !IsNamedMutexHeld(kLauncherInstanceName); });
  HANDLE lock = TakeNamedLock(kReplaceRunLockName, Clock::now() + waitLimit);

  std::string copyFailure;
  if (!source_.empty() && !target_.empty()) copyFailure = CopySourceOverTarget();
  // While another run holds the lock the lists stay in the update folder for the next run.
  if (lock != nullptr) {
    (void)ApplyCefUpdateList();
    (void)ApplyFontUpdateList();
    CloseHandle(lock);
  }
  // Beside the old launcher the new one would find itself a second instance and end at once.
  if (!run_.empty() && launcherEnded) (void)StartProcess(run_, L"", L"");
  return copyFailure;
}

std::string ReplaceRun::CopySourceOverTarget() const {
  const std::string source = NarrowPath(source_);
  const std::string target = NarrowPath(target_);
  std::error_code error;
  if (!std::filesystem::is_regular_file(FsPath(source), error)) {
    return "the source file " + source + " is missing; " + target + " stays as it was";
  }
  if (CopyFileReplacing(source, target, error)) return "";
  return "cannot copy " + source + " over " + target + ": " + error.message();
}

void SelfDeleteAndExit() {
  std::wstring own(4096, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, own.data(), static_cast<DWORD>(own.size()));
  if (length > 0 && length < own.size()) {
    own.resize(length);
    // A file replaced or deleted since the start shows under another name, so it stays too.
    const std::filesystem::path file = FsPath(NarrowPath(own));
    std::error_code ignored;
    if (file.filename() == kLauncherTempExeName) std::filesystem::remove(file, ignored);
  }
  std::exit(0);
}

void RunReplaceMode(const CommandLine& line) {
  const std::string failure =
      ReplaceRun(line.replaceSource(), line.replaceTarget(), line.runAfterReplace()).Apply();
  if (!failure.empty()) std::fprintf(stderr, "launcher: replace: %s\n", failure.c_str());
  SelfDeleteAndExit();
}
