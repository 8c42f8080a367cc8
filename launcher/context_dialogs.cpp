// The LauncherContext's dialog requests: built on any thread, shown on the UI thread by the
// registered presenter.
#include <utility>

#include "base/thread_registry.h"
#include "launcher/dialog_presenter.h"
#include "launcher/launcher_context.h"

void LauncherContext::SetDialogPresenter(DialogPresenter* presenter) {
  dialogPresenter_ = presenter;
  // The update engine's own requests reach the same presenter.
  if (presenter == nullptr) {
    MsgBoxRequests::SetPresenter(nullptr);
  } else {
    // The presenter is looked up again when a request arrives, so one cleared in the meantime
    // shows nothing instead of being called.
    MsgBoxRequests::SetPresenter([this](const MsgBoxRequest& request) {
      if (dialogPresenter_ != nullptr) dialogPresenter_->ShowMsgBox(request);
    });
  }
}

void LauncherContext::ShowMsgBox(HWND owner, const std::wstring& titleId,
                                 const std::wstring& contentId, const std::wstring& noId,
                                 const std::wstring& yesId, std::function<void(int)> onResult,
                                 bool swap) {
  MsgBoxRequest request;
  request.owner = owner;
  request.title = {!titleId.empty(), titleId};
  request.content = {!contentId.empty(), contentId};
  request.noCaption = noId;
  request.yesCaption = yesId;
  // Kind 0 means neither caption was given; one non-empty caption is enough for kind 1, and the
  // other then stays empty.
  request.captionKind = noId.empty() && yesId.empty() ? 0 : 1;
  request.swapButtons = swap;
  request.onResult = std::move(onResult);
  MsgBoxRequests::Post(std::move(request));
}

void LauncherContext::ShowOptionsBox(OptionsBoxRequest request) {
  // The request moves into the task because this call's parameter is gone when the UI thread runs
  // it. The presenter is tested there, at showing time; with none registered the request is
  // dropped.
  base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [this, request = std::move(request)] {
    if (dialogPresenter_ != nullptr) {
      dialogPresenter_->ShowOptionsBox(request);
    }
  });
}
