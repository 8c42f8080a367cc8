#include "ui/window/async_modal_runner.h"

#include <utility>

#include "platform/windows.h"

namespace comp {

AsyncModalRunner::AsyncModalRunner(Delegate* delegate) : delegate_(delegate) {}

AsyncModalRunner::~AsyncModalRunner() {
  PostQuit();
  // The dialog is deleted only once its thread has ended: a modal call still running on it
  // must not find its dialog gone.
  Join();
  dialog_.reset();
}

void AsyncModalRunner::SetDialog(std::unique_ptr<ModalWndBase> dialog) {
  dialog_ = std::move(dialog);
}

bool AsyncModalRunner::StartAndWait() {
  if (!Create()) return false;
  startEvent_.Wait();
  started_ = true;
  return true;
}

void AsyncModalRunner::PostQuit() {
  if (!started_ || quitPosted_) return;
  quitPosted_ = true;
  PostThreadMessageW(thread_id(), WM_QUIT, 0, 0);
}

void AsyncModalRunner::Run() {
  // The thread's message queue exists before the start is signalled, so that a WM_QUIT posted
  // from then on reaches the dialog's loop even when the loop has not begun yet.
  MSG message;
  PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  startEvent_.Signal();
  if (dialog_) dialog_->RunModal();
  delegate_->OnRunnerExit(this);
}

}  // namespace comp
