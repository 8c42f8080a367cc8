// The folder picker: the shell's folder browser run on a modal-runner thread, its answer handed
// back to the UI thread as a posted task. A chosen folder answers (1, path); a cancel, or a
// folder whose path cannot be read, answers (0, "") or (1, "") as the shell gives it. Callers
// bind their callback weakly, so an answer that arrives after they have gone does nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/windows.h"
#include "ui/window/modal_wnd_base.h"

class FolderDialog : public ModalWndBase {
 public:
  using ResultCallback = std::function<void(int ok, std::wstring path)>;

  // The browser opens over `owner`, with the desktop as its root, showing file-system folders.
  FolderDialog(HWND owner, std::wstring title, ResultCallback callback);

  // Runner's thread: shows the browser and posts its one answer to the UI thread.
  void RunModal() override;

  // Hands a new picker to the modal runner; false (and no answer ever) when its thread could
  // not start. UI thread.
  static bool Open(HWND owner, std::wstring title, ResultCallback callback);

 private:
  std::wstring title;
  std::wstring path;
  BROWSEINFOW browseInfo{};
  ResultCallback resultCallback;
};
