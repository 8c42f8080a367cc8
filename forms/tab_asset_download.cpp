/*
 * Turns download reports into the page's texts and bar. SetProgress and SetSpeed store the
 * reported numbers and then call the Refresh methods, which format only stored values, so the
 * texts can be rebuilt at any time without a new report. RefreshTexts relies on this while
 * downloads are paused. A click on the pause button only asks for the switch; the button changes
 * when SetPaused reports the outcome.
 */
#include "forms/tab_asset_download.h"

#include <algorithm>

#include "forms/asset_text_format.h"
#include "forms/button_restyle.h"
#include "launcher/launcher_context.h"
#include "ui/window/event_args.h"
#include "update/download_manager.h"
#include "update/state_machine.h"

namespace MainComponents {

namespace {

// The settings' language index of Turkish, whose percent sign comes first.
constexpr int kTurkishLanguageType = 10;

// Reads the download manager's own flag, so the page keeps no pause state that could drift from
// it.
bool DownloadsPaused() { return DownloadManager::GetInstance().paused.load(); }

}  // namespace

void TabAssetDownload::BindControls() {
  textDownloadInfo_ = FindPageControl<ui::Label>(L"text_download_info");
  textDownloadTime_ = FindPageControl<ui::Label>(L"text_download_time");
  textDownloadSpeed_ = FindPageControl<ui::Label>(L"text_download_speed");
  progress_ = FindPageControl<ui::Progress>(L"progress");
  btnDownloadCtrl_ = FindPageControl<ui::Button>(L"btn_download_ctrl");
  // The numbers are cleared with the labels, so a newly bound page cannot show those of an earlier
  // download.
  totalBytes_ = 0;
  doneBytes_ = 0;
  speed_ = 0;
  remainingSeconds_ = 0;
  for (ui::Label* label : {textDownloadInfo_, textDownloadTime_, textDownloadSpeed_}) {
    if (label != nullptr) label->SetText(L"");
  }
  SetBarValue(0);
  if (btnDownloadCtrl_ != nullptr) {
    btnDownloadCtrl_->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnControlClick(event); }));
  }
}

void TabAssetDownload::ForgetControls() {
  textDownloadInfo_ = nullptr;
  textDownloadTime_ = nullptr;
  textDownloadSpeed_ = nullptr;
  btnDownloadCtrl_ = nullptr;
  totalBytes_ = 0;
  doneBytes_ = 0;
  speed_ = 0;
  remainingSeconds_ = 0;
}

// Puts placeholders in place until the next report. During a pause the stored numbers are written
// over them at once; with no total known yet, the size text stays blank.
void TabAssetDownload::RefreshTexts() {
  if (textDownloadInfo_ != nullptr) textDownloadInfo_->SetText(L" ");
  if (textDownloadSpeed_ != nullptr) textDownloadSpeed_->SetText(L"");
  if (textDownloadTime_ != nullptr) {
    textDownloadTime_->SetTextId(L"STRING_RESOURCE_WAITING", true);
  }
  if (btnDownloadCtrl_ != nullptr) btnDownloadCtrl_->SetVisible(true);
  if (DownloadsPaused()) {
    RefreshProgressText();
    RefreshSpeedText();
    RefreshTimeText();
  }
}

void TabAssetDownload::SetProgress(int64_t total, int64_t done) {
  if (total < done) return;
  totalBytes_ = total;
  doneBytes_ = done;
  RefreshProgressText();
  // 50 of 200 bytes gives 25.0. A total of 0 counts as finished and fills the bar, which also
  // avoids dividing by zero.
  SetBarValue(total <= 0 ? 100.0 : 100.0 * static_cast<double>(done) / static_cast<double>(total));
}

void TabAssetDownload::SetSpeed(int remainingSeconds, double bytesPerSecond) {
  speed_ = bytesPerSecond;
  remainingSeconds_ = remainingSeconds;
  // The size text is rewritten here too, since RefreshTexts may have blanked it since the last
  // progress report.
  RefreshProgressText();
  RefreshSpeedText();
  RefreshTimeText();
}

void TabAssetDownload::SetPaused(int paused) {
  if (btnDownloadCtrl_ == nullptr) return;
  btnDownloadCtrl_->SetEnabled(true);
  RestyleButton(*btnDownloadCtrl_, paused == 1 ? L"btn_continue" : L"btn_pause");
  if (paused == 1 && textDownloadSpeed_ != nullptr) {
    // A pause shows a zero rate at once; after a resume the text waits for the next SetSpeed.
    textDownloadSpeed_->SetText(FormatLanguageText(L"STRING_DOWNLOAD_SPEED", FormatSizeText(0)));
  }
}

void TabAssetDownload::SetCheckProgress(int percent) {
  // The button stays hidden until RefreshTexts shows it again.
  if (btnDownloadCtrl_ != nullptr) btnDownloadCtrl_->SetVisibleAnimated(false);
  SetBarValue(percent);
}

bool TabAssetDownload::OnControlClick(ui::EventArgs* event) {
  if (btnDownloadCtrl_ == nullptr || event->sender != btnDownloadCtrl_) return true;
  // Disabled until SetPaused answers, so a quick second click cannot switch the downloads back.
  btnDownloadCtrl_->SetEnabled(false);
  LauncherContext::GetInstance().TogglePauseDownloads();
  return true;
}

// Without a known total there is nothing to relate the done bytes to, so the present text stays.
void TabAssetDownload::RefreshProgressText() {
  if (textDownloadInfo_ == nullptr || totalBytes_ <= 0) return;
  const bool turkish =
      LauncherContext::GetInstance().GetEnvConfig().languageType == kTurkishLanguageType;
  // A positive state id in phase 0 selects the launcher wording; other states use the asset
  // wording.
  const bool launcherPass = GetCurrentStateId() > 0 && GetCurrentStatePhase() == 0;
  textDownloadInfo_->SetText(
      FormatLanguageText(launcherPass ? L"STRING_DOWNLOAD_LAUNCHER" : L"STRING_DOWNLOAD_ASSET",
                         FormatProgressText(doneBytes_, totalBytes_, turkish)));
}

void TabAssetDownload::RefreshSpeedText() {
  if (textDownloadSpeed_ == nullptr) return;
  // Converting a negative double to an unsigned integer is undefined, so a rate such as -5 is
  // raised to 0 first. Fractions of a byte are cut off.
  const auto bytes = static_cast<uint64_t>(std::max(speed_, 0.0));
  textDownloadSpeed_->SetText(FormatLanguageText(L"STRING_DOWNLOAD_SPEED", FormatSizeText(bytes)));
}

void TabAssetDownload::RefreshTimeText() {
  if (textDownloadTime_ == nullptr) return;
  textDownloadTime_->SetText(
      FormatLanguageText(L"STRING_DOWNLOAD_TIME", FormatDurationText(remainingSeconds_)));
}

void TabAssetDownload::SetBarValue(double value) {
  if (progress_ == nullptr) return;
  progress_->SetValue(value);
  progress_->Invalidate();
}

}  // namespace MainComponents
