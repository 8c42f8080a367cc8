#include "forms/tab_predlc_before.h"

#include "forms/button_restyle.h"
#include "forms/predlc_form.h"
#include "forms/update_busy.h"
#include "launcher/launcher_context.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"

namespace MainComponents {

void TabPreDlcBefore::BindControls() {
  textInfo_ = FindPageControl<ui::Label>(L"text_info");
  btnDownloadCtrl_ = FindPageControl<ui::Button>(L"btn_download_ctrl");
  boxHint_ = FindPageControl<ui::Box>(L"box_hint");
  if (btnDownloadCtrl_ != nullptr) {
    btnDownloadCtrl_->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnButtonClick(event); }));
  }
  if (boxHint_ != nullptr) {
    boxHint_->GetCodeBubbledHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnHintClick(event); }));
  }
  RefreshTexts(0);
}

void TabPreDlcBefore::ForgetControls() {
  textInfo_ = nullptr;
  btnDownloadCtrl_ = nullptr;
  boxHint_ = nullptr;
}

void TabPreDlcBefore::RefreshTexts(int) {
  const bool unfinished = LauncherContext::GetInstance().preDownloadUnfinished.load();
  if (btnDownloadCtrl_ != nullptr) {
    btnDownloadCtrl_->SetEnabled(true);
    RestyleButton(*btnDownloadCtrl_, unfinished ? L"btn_continue_predlc" : L"btn_download_predlc");
  }
  if (textInfo_ != nullptr) {
    textInfo_->SetTextId(unfinished ? L"STRING_PREDLC_CONTINUE" : L"STRING_PREDLC_BEFORE", true);
  }
}

bool TabPreDlcBefore::OnButtonClick(ui::EventArgs* event) {
  if (btnDownloadCtrl_ == nullptr || event->sender != btnDownloadCtrl_) return true;
  if (IsUpdateBusy()) {
    ShowOccupiedNotice();
  } else if (LauncherContext::GetInstance().preDownloadUnfinished.load()) {
    Start();
  } else if (ui::Window* owner = GetWindow()) {
    (void)(new PreDlcForm())->ShowModal(owner, MakeWeakCallback([this](int result) {
                                          OnDialogAnswer(result);
                                        }));
  }
  return true;
}

bool TabPreDlcBefore::OnHintClick(ui::EventArgs* event) {
  if (btnDownloadCtrl_ != nullptr && IsInside(event->sender, boxHint_)) {
    const RECT page = GetPos(true);
    if (PtInRect(&page, event->mousePoint)) btnDownloadCtrl_->Activate();
  }
  return false;
}

void TabPreDlcBefore::OnDialogAnswer(int result) {
  if (result == 0) return;
  if (IsUpdateBusy()) {
    ShowOccupiedNotice();
    return;
  }
  Start();
  LauncherContext::GetInstance().telemetry.ReportLauncherEvent("", "", "", "", "pre_install",
                                                               false);
}

void TabPreDlcBefore::Start() {
  if (btnDownloadCtrl_ != nullptr) btnDownloadCtrl_->SetEnabled(false);
  LauncherContext& context = LauncherContext::GetInstance();
  context.preDownloadWanted.store(true);
  context.StartPreDownload();
}

}  // namespace MainComponents
