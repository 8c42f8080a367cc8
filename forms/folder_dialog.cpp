/*
 * Runs the shell's folder browser on a modal runner and sends the answer to the UI thread. Open
 * gives the runner a heap-allocated dialog, RunModal shows the browser, and the callback runs
 * later as a posted task.
 */
#include "forms/folder_dialog.h"

#include <utility>
#include <vector>

#include "base/thread_registry.h"
#include "ui/window/async_modal_runner_manager.h"

namespace {

// The longest path the file system takes; the shell's MAX_PATH would cut deeper folders.
constexpr DWORD kPathCapacity = 32768;

}  // namespace

FolderDialog::FolderDialog(HWND owner, std::wstring title, ResultCallback callback)
    : title(std::move(title)), resultCallback(std::move(callback)) {
  browseInfo.hwndOwner = owner;
  browseInfo.ulFlags = BIF_NEWDIALOGSTYLE | BIF_DONTGOBELOWDOMAIN | BIF_RETURNONLYFSDIRS;
}

void FolderDialog::RunModal() {
  // The shell borrows this pointer, so the title is a member that lives through the call.
  browseInfo.lpszTitle = title.c_str();
  int ok = 0;
  if (PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&browseInfo); list != nullptr) {
    ok = 1;
    std::vector<wchar_t> buffer(kPathCapacity, L'\0');
    if (SHGetPathFromIDListEx(list, buffer.data(), kPathCapacity, GPFIDL_DEFAULT)) {
      path = buffer.data();
    }
    // The caller owns the shell's item list and frees it whether or not a path was read.
    CoTaskMemFree(list);
  }
  // The task captures copies, so it does not need the dialog to exist still.
  base::ThreadRegistry::Instance().PostTask(
      base::kThreadUI, [callback = resultCallback, ok, chosen = path] { callback(ok, chosen); });
}

bool FolderDialog::Open(HWND owner, std::wstring title, ResultCallback callback) {
  return comp::AsyncModalRunnerManager::GetInstance().RunModal(
      new FolderDialog(owner, std::move(title), std::move(callback)));
}
