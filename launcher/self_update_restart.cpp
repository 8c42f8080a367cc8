#include "launcher/self_update_restart.h"

#include <system_error>

#include "base/fs_path.h"
#include "base/process_launcher.h"
#include "launcher/replacing_copy.h"

namespace {

std::wstring Quoted(const std::wstring& value) { return L"\"" + value + L"\""; }

}  // namespace

void RestartForSelfUpdate(const std::wstring& run, bool replace) {
  // Through a rename, so that a temporary copy still running from an earlier restart keeps
  // its own file.
  std::error_code ignored;
  (void)CopyFileReplacing(NarrowPath(kLauncherExePath), NarrowPath(kLauncherTempExePath), ignored);
  const std::wstring source = replace ? kUpdatedLauncherExePath : L"";
  const std::wstring target = replace ? kLauncherExePath : L"";
  const std::wstring arguments =
      L"replace " + Quoted(source) + L" " + Quoted(target) + L" " + Quoted(run);
  (void)StartProcess(kLauncherTempExePath, arguments, L"");
}
