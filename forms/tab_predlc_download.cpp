#include "forms/tab_predlc_download.h"

#include "forms/asset_text_format.h"
#include "forms/button_restyle.h"
#include "forms/predlc_popup_form.h"
#include "forms/update_busy.h"
#include "launcher/launcher_context.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/event_args.h"
#include "update/download_manager.h"
#include "update/predownload_control.h"
#include "update/predownload_state.h"

namespace MainComponents {

namespace {

// The settings' language index of Turkish, whose percent sign comes first.
constexpr int kTurkishLanguageType = 10;
constexpr int kLanguageChanged = -11;
constexpr int kInterrupted = -1;

bool DownloadsPaused() { return DownloadManager::GetInstance().paused.load(); }

std::wstring Text(const wchar_t* id) { return ui::LangStringTable::GetInstance().GetText(id); }

}  // namespace

void TabPreDlcDownload::BindControls() {
  textTitle_ = FindPageControl<ui::Label>(L"text_title");
  textInfo_ = FindPageControl<ui::Label>(L"text_info");
  progress_ = FindPageControl<ui::Progress>(L"progress");
  btnDownloadCtrl_ = FindPageControl<ui::Button>(L"btn_download_ctrl");
  boxHint_ = FindPageControl<ui::Box>(L"box_hint");
  SetTitle(Text(L"STRING_CHECK_ASSET"));
  if (textInfo_ != nullptr) textInfo_->SetText(L"");
  if (progress_ != nullptr) {
    progress_->SetValue(0);
    progress_->Invalidate();
  }
  if (btnDownloadCtrl_ != nullptr) {
    btnDownloadCtrl_->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnButtonClick(event); }));
  }
  if (boxHint_ != nullptr) {
    for (const int type : {ui::kEventClick, ui::kEventMouseEnter, ui::kEventMouseLeave}) {
      boxHint_->GetCodeBubbledHandlers()[type].push_back(
          MakeWeakCallback([this](ui::EventArgs* event) { return OnHintEvent(event); }));
    }
  }
}

void TabPreDlcDownload::ForgetControls() {
  ClosePopup();
  phase_ = savedPhase_ = dots_ = 0;
  textTitle_ = textInfo_ = nullptr;
  progress_ = nullptr;
  btnDownloadCtrl_ = nullptr;
  boxHint_ = nullptr;
}

void TabPreDlcDownload::RefreshTexts(int value) {
  if (btnDownloadCtrl_ == nullptr) return;
  if (value == kInterrupted) {
    ResetTexts();
    phase_ = savedPhase_ = kInterrupted;
    btnDownloadCtrl_->SetEnabled(true);
  } else if (value == kLanguageChanged) {
    RefreshPercentText();
  } else {
    phase_ = savedPhase_ = value;
    btnDownloadCtrl_->SetEnabled(true);
  }
  if (IsBlocked()) {
    RestyleButton(*btnDownloadCtrl_, L"btn_continue_predlc");
    SetTitle(Text(L"STRING_PREDLC_PAUSE"));
  } else {
    RestyleButton(*btnDownloadCtrl_, L"btn_pause_predlc");
    SetTitle(PhaseTitle());
  }
}

void TabPreDlcDownload::SetProgress(int64_t total, int64_t done) {
  totalBytes_ = total;
  doneBytes_ = done;
  if (total < done) return;
  const float ratio = total <= 0 ? 1.0f : static_cast<float>(done) / static_cast<float>(total);
  RefreshPercentText();
  if (progress_ != nullptr) {
    progress_->SetValue(100.0 * ratio);
    progress_->Invalidate();
  }
  sizeText_ = L"(" + FormatSizeText(static_cast<uint64_t>(done)) + L"/" +
              FormatSizeText(static_cast<uint64_t>(total)) + L")";
  if (PreDlcPopupForm* popup = Popup()) popup->SetSize(sizeText_);
}

void TabPreDlcDownload::SetSpeed(int remainingSeconds, int bytesPerSecond) {
  remainingSeconds_ = remainingSeconds;
  bytesPerSecond_ = bytesPerSecond;
  timeText_ = FormatDurationText(remainingSeconds);
  // A negative speed is taken as the unsigned value of its sign-extended bits.
  speedText_ = FormatSizeText(static_cast<uint64_t>(static_cast<int64_t>(bytesPerSecond))) + L"/S";
  PushTimeAndSpeed();
}

void TabPreDlcDownload::SetPaused(int paused) {
  LauncherContext& context = LauncherContext::GetInstance();
  context.preDownloadPaused.store(DownloadsPaused());
  PreDlcStage stage = kPreDlcStageDownloading;
  if (paused == 1) {
    savedPhase_ = phase_;
    phase_ = kInterrupted;
    SetTitle(Text(L"STRING_PREDLC_PAUSE"));
    ResetTexts();
    stage = kPreDlcStageBlocked;
  } else {
    phase_ = savedPhase_;
    SetTitle(PhaseTitle());
  }
  if (btnDownloadCtrl_ != nullptr) {
    btnDownloadCtrl_->SetEnabled(true);
    RestyleButton(*btnDownloadCtrl_, paused == 1 ? L"btn_continue_predlc" : L"btn_pause_predlc");
  }
  PostStage(stage);
}

void TabPreDlcDownload::OnTick() {
  if (IsBlocked()) return;
  dots_ = (dots_ + 1) % 4;
  SetTitle(PhaseTitle() + std::wstring(static_cast<size_t>(dots_), L'.'));
}

void TabPreDlcDownload::ClosePopup() {
  if (PreDlcPopupForm* popup = Popup()) popup->Close(1);
  popup_ = nullptr;
  popupFlag_.reset();
}

PreDlcStage TabPreDlcDownload::Stage() const {
  return IsBlocked() ? kPreDlcStageBlocked : kPreDlcStageDownloading;
}

bool TabPreDlcDownload::IsBlocked() const {
  return IsUpdateBusy() || DownloadsPaused() || phase_ < 0;
}

bool TabPreDlcDownload::OnButtonClick(ui::EventArgs* event) {
  if (btnDownloadCtrl_ == nullptr || event->sender != btnDownloadCtrl_) return true;
  if (IsUpdateBusy()) {
    ShowOccupiedNotice();
    return true;
  }
  btnDownloadCtrl_->SetEnabled(false);
  LauncherContext& context = LauncherContext::GetInstance();
  if (PublishedPreDownloadStage() == kPreStageDownloading) {
    context.TogglePauseDownloads();
    return true;
  }
  // A new start after an interruption.
  context.preDownloadPaused.store(false);
  context.preDownloadWanted.store(true);
  context.StartPreDownload();
  return true;
}

bool TabPreDlcDownload::OnHintEvent(ui::EventArgs* event) {
  if (!IsInside(event->sender, boxHint_)) return true;
  switch (event->type) {
    case ui::kEventClick:
      if (btnDownloadCtrl_ != nullptr) btnDownloadCtrl_->Activate();
      break;
    case ui::kEventMouseEnter:
      OpenPopup();
      break;
    default:
      ClosePopup();
      break;
  }
  return false;
}

void TabPreDlcDownload::OpenPopup() {
  ui::Window* main = GetWindow();
  if (Popup() != nullptr || main == nullptr || anchor_ == nullptr) return;
  popup_ = PreDlcPopupForm::ShowAt(*main, anchor_->GetPos(true), sizeText_, timeText_, speedText_);
  if (popup_ != nullptr) popupFlag_ = popup_->GetWeakFlag();
}

void TabPreDlcDownload::ResetTexts() {
  speedText_ = L"0KB/S";
  timeText_ = L"--:--:--";
  PushTimeAndSpeed();
}

void TabPreDlcDownload::RefreshPercentText() {
  if (textInfo_ == nullptr || totalBytes_ <= 0) return;
  const int percent =
      static_cast<int>(100.0f * static_cast<float>(doneBytes_) / static_cast<float>(totalBytes_));
  const std::wstring number = std::to_wstring(percent);
  const bool turkish =
      LauncherContext::GetInstance().GetEnvConfig().languageType == kTurkishLanguageType;
  textInfo_->SetText(turkish ? L"%" + number : number + L"%");
}

std::wstring TabPreDlcDownload::PhaseTitle() const {
  return Text(phase_ != 0 ? L"STRING_PREDLC_DOWNLOAD" : L"STRING_CHECK_ASSET");
}

void TabPreDlcDownload::SetTitle(const std::wstring& text) {
  if (textTitle_ != nullptr) textTitle_->SetText(text);
}

void TabPreDlcDownload::PushTimeAndSpeed() {
  if (PreDlcPopupForm* popup = Popup()) popup->SetTimeAndSpeed(timeText_, speedText_);
}

}  // namespace MainComponents
