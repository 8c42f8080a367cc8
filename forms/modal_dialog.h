// The base of the launcher's dialogs: shown modally over an owner window with one recipe, and
// answered once. The first answer closes the dialog (the owner is enabled and focused again at
// once) and then posts the result callback to the UI thread, so the callback never runs inside
// the click or key handler that answered. Later clicks, keys and system commands during the
// closing fade find the dialog answered and do nothing. UI thread only.
#pragma once

#include <functional>
#include <string>

#include "ui/window/window_impl_base.h"

class ModalDialog : public ui::WindowImplBase {
 public:
  using ResultCallback = std::function<void(int)>;

  // Creates the window over the owner with the class name as its text; only when it exists,
  // stores the callback, disables the owner, centres the dialog over it and shows it with the
  // focus. False when the window could not be made: the dialog is gone then, the owner stays
  // enabled and the callback is dropped.
  bool ShowModal(ui::Window* owner, ResultCallback callback);

  // Enables and focuses the owner, then closes the window as every window does.
  void Close(UINT code = 0) override;

  bool IsAnswered() const { return answered_; }

  // Esc answers 0 and Enter 1; a key that answered is consumed, so it does not also press the
  // focused button.
  LRESULT OnKeyDown(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
  // The system close gives the dialog's close answer; other commands go on as in every window.
  LRESULT OnSysCommand(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

 protected:
  // The answer of a system close: 0 unless the dialog says otherwise.
  virtual void AnswerClose() { (void)Answer(0); }
  // The first answer closes the dialog and posts the callback with `result`; false, doing
  // nothing, once the dialog has answered.
  bool Answer(int result);
  // Like Answer, but no callback runs.
  bool Dismiss();

 private:
  bool answered_ = false;
  ResultCallback callback_;
};
