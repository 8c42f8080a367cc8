#include "forms/modal_dialog.h"

#include <utility>

#include "base/thread_registry.h"
#include "platform/windows.h"

namespace {

// Caption, system menu, sizing frame and minimise box, without the maximise box.
constexpr DWORD kDialogStyle = 0x00CE0000;

}  // namespace

bool ModalDialog::ShowModal(ui::Window* owner, ResultCallback callback) {
  const HWND ownerHandle = owner != nullptr ? owner->GetHWND() : nullptr;
  // A failed creation deletes the form, so nothing of it may be touched afterwards.
  if (Create(ownerHandle, GetWindowClassName(), kDialogStyle, 0, true, RECT{}) == nullptr) {
    return false;
  }
  callback_ = std::move(callback);
  if (ownerHandle != nullptr) EnableWindow(ownerHandle, FALSE);
  CenterWindow();
  ShowWindow(true, true);
  return true;
}

void ModalDialog::Close(UINT code) {
  if (const HWND owner = GetWindow(GetHWND(), GW_OWNER); owner != nullptr) {
    EnableWindow(owner, TRUE);
    SetFocus(owner);
  }
  ui::WindowImplBase::Close(code);
}

LRESULT ModalDialog::OnKeyDown(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  handled = (wParam == VK_ESCAPE && Answer(0)) || (wParam == VK_RETURN && Answer(1));
  return 0;
}

LRESULT ModalDialog::OnSysCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (wParam != SC_CLOSE) return ui::WindowImplBase::OnSysCommand(msg, wParam, lParam, handled);
  AnswerClose();
  return 0;
}

bool ModalDialog::Answer(int result) {
  if (answered_) return false;
  answered_ = true;
  ResultCallback callback = std::move(callback_);
  Close(0);
  if (callback) {
    base::ThreadRegistry::Instance().PostTask(
        base::kThreadUI, [callback = std::move(callback), result] { callback(result); });
  }
  return true;
}

bool ModalDialog::Dismiss() {
  if (answered_) return false;
  callback_ = nullptr;
  return Answer(0);
}
