/*
 * Shows message boxes by posting a task to the UI thread; the presenter is looked up when the task
 * runs, not when it is posted.
 */
#include "update/msg_box_request.h"

#include <mutex>

#include "base/thread_registry.h"

namespace {

std::mutex& PresenterLock() {
  static std::mutex lock;
  return lock;
}

MsgBoxPresenter& Presenter() {
  static MsgBoxPresenter presenter;  // guarded by PresenterLock()
  return presenter;
}

}  // namespace

void MsgBoxRequests::SetPresenter(MsgBoxPresenter presenter) {
  std::lock_guard<std::mutex> hold(PresenterLock());
  Presenter() = std::move(presenter);
}

bool MsgBoxRequests::Post(MsgBoxRequest request) {
  return base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [request = std::move(request)] {
    MsgBoxPresenter presenter;
    {
      std::lock_guard<std::mutex> hold(PresenterLock());
      // Copied so that the lock is free during the call, and a presenter may itself call
      // SetPresenter.
      presenter = Presenter();
    }
    if (presenter) presenter(request);
  });
}
