#include "launcher/self_update_restart.h"

#include <filesystem>
#include <system_error>

#include "base/fs_path.h"
#include "base/process_launcher.h"
#include "base/replacing_copy.h"

namespace {

std::wstring Quoted(const std::wstring& value) { return L"\"" + value + L"\""; }

// A downloaded file carries no execute permission; the new launcher takes the permissions of
// the one it replaces, so that it can be started once it is in place.
void GiveUpdatedLauncherTheLauncherPermissions() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::perms current = fs::status(FsPath(NarrowPath(kLauncherExePath)), error).permissions();
  if (error) return;
  fs::permissions(FsPath(NarrowPath(kUpdatedLauncherExePath)), current, error);
}

}  // namespace

void RestartForSelfUpdate(const std::wstring& run, bool replace) {
  // Through a rename, so that a temporary copy still running from an earlier restart keeps
  // its own file.
  std::error_code ignored;
  (void)CopyFileReplacing(NarrowPath(kLauncherExePath), NarrowPath(kLauncherTempExePath), ignored);
  if (replace) GiveUpdatedLauncherTheLauncherPermissions();
  const std::wstring source = replace ? kUpdatedLauncherExePath : L"";
  const std::wstring target = replace ? kLauncherExePath : L"";
  const std::wstring arguments =
      L"replace " + Quoted(source) + L" " + Quoted(target) + L" " + Quoted(run);
  (void)StartProcess(kLauncherTempExePath, arguments, L"");
}
