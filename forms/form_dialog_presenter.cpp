/*
 * Turns dialog requests into a message box or an options box shown modally over a framework
 * window. Both paths find the owner first; without one the request is dropped and its onResult is
 * not called.
 */
#include "forms/form_dialog_presenter.h"

#include "forms/msg_box.h"
#include "forms/options_box.h"
#include "launcher/launcher_context.h"
#include "ui/window/global_resources.h"

ui::Window* FormDialogPresenter::FindOwner(HWND owner) {
  const HWND handle = owner != nullptr ? owner : LauncherContext::GetInstance().GetMainWindow();
  return handle == nullptr ? nullptr : ui::GlobalResources::FindWindowByHandle(handle);
}

void FormDialogPresenter::ShowMsgBox(const MsgBoxRequest& request) {
  ui::Window* owner = FindOwner(request.owner);
  if (owner == nullptr) return;
  auto* box = new MsgBox();
  box->title = request.title;
  box->content = request.content;
  box->detail = request.detail;
  // Kind 1 means that both captions are language-string ids; for any other kind they are literal
  // texts.
  if (request.captionKind == 1) {
    box->SetButtonTextIds(request.noCaption, request.yesCaption);
  } else {
    box->SetButtonTexts(request.noCaption, request.yesCaption);
  }
  // The box deletes itself with its window, also when the window cannot be made.
  (void)box->ShowModal(owner, request.onResult, request.swapButtons);
}

void FormDialogPresenter::ShowOptionsBox(const OptionsBoxRequest& request) {
  // This request names no window, so null selects the main window.
  ui::Window* owner = FindOwner(nullptr);
  if (owner == nullptr) return;
  auto* box = new OptionsBox();
  // The leading true marks the text as an id, not a literal.
  box->content = {true, request.contentId};
  box->boxName = request.boxName;
  box->optionsAreIds = true;
  box->options = request.optionIds;
  box->okCaption = {true, request.okId};
  (void)box->ShowModal(owner, request.onResult);
}
