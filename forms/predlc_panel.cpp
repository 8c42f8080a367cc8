/*
 * Builds the four pre-download pages into a tab box and routes launcher messages to whichever page
 * is current. Build has to come first, and ForgetControls ends the use of the tab box. Download
 * reports reach the download page through Current and are dropped while another page shows. The
 * Report methods work the other way: they read the current page and post the answer to the game's
 * windows, so what the game hears depends on the selected page.
 */
#include "forms/predlc_panel.h"

#include <memory>

#include "forms/tab_predlc_before.h"
#include "forms/tab_predlc_download.h"
#include "forms/tab_predlc_finish.h"
#include "forms/update_busy.h"
#include "launcher/launcher_context.h"
#include "ui/window/global_resources.h"
#include "update/download_manager.h"
#include "update/predownload_control.h"
#include "update/predownload_state.h"

namespace {

std::unique_ptr<MainComponents::TabPreDlc> MakePage(int index) {
  switch (index) {
    case PreDlcPanel::kPageOffer:
      return std::make_unique<MainComponents::TabPreDlcBefore>();
    case PreDlcPanel::kPageDownload:
      return std::make_unique<MainComponents::TabPreDlcDownload>();
    case PreDlcPanel::kPageFinish:
      return std::make_unique<MainComponents::TabPreDlcFinish>();
    default:
      // The empty page needs nothing beyond the base class.
      return std::make_unique<MainComponents::TabPreDlc>();
  }
}

void ReplyToGame(UINT message, WPARAM wParam, LPARAM lParam) {
  LauncherContext::GetInstance().PostToGameWindows(message, wParam, lParam);
}

}  // namespace

void PreDlcPanel::Build(ui::TabBox* tabs) {
  tabs_ = tabs;
  if (tabs_ == nullptr) return;
  const wchar_t* const skins[] = {L"main/tab_predlc_none.xml", L"main/tab_predlc_before.xml",
                                  L"main/tab_predlc_download.xml", L"main/tab_predlc_finish.xml"};
  // The index picks the class, the skin and the tab position alike, so the enum, MakePage and
  // `skins` have to keep the same order.
  for (int index = kPageNone; index <= kPageFinish; ++index) {
    std::unique_ptr<MainComponents::TabPreDlc> page = MakePage(index);
    page->SetAnchor(tabs_);
    ui::GlobalResources::FillBoxFromXml(page.get(), skins[index], nullptr);
    // A refused page is freed by its unique_ptr; the pages added before it stay, and no page gets
    // selected here.
    if (!tabs_->AddAt(page.get(), static_cast<size_t>(index))) return;
    page.release()->BindControls();  // the tab box owns it now
  }
  tabs_->SelectItem(kPageNone);
}

void PreDlcPanel::ForgetControls() {
  if (tabs_ == nullptr) return;
  for (size_t i = 0; i < tabs_->GetCount(); ++i) {
    if (auto* page = dynamic_cast<MainComponents::TabPreDlc*>(tabs_->GetItemAt(i))) {
      page->ForgetControls();
    }
  }
  // With the pointer null, later selections, ticks and download reports do nothing, and the Report
  // methods answer with zeros or the none stage.
  tabs_ = nullptr;
}

void PreDlcPanel::Select(int64_t page, int value) {
  if (tabs_ == nullptr) return;
  // Compared as 64 bits before the cast: 4294967297 would become 1 in an int and wrongly select
  // the offer page.
  if (page >= kPageNone && page <= kPageFinish) tabs_->SelectItem(static_cast<int>(page));
  RefreshCurrentTexts(value);
}

void PreDlcPanel::RefreshCurrentTexts(int value) {
  if (auto* page = Current<MainComponents::TabPreDlc>()) page->RefreshTexts(value);
}

// While the download page is current it gets the tick itself. Once another page has taken its
// place, the tick closes a popup it may have left open.
void PreDlcPanel::OnTick() {
  if (tabs_ == nullptr) return;
  if (auto* download = Current<MainComponents::TabPreDlcDownload>()) {
    download->OnTick();
  } else if (auto* page = DownloadPage()) {
    page->ClosePopup();
  }
}

bool PreDlcPanel::TakesDownloadReports() {
  return PublishedPreDownloadStage() == kPreStageDownloading;
}

void PreDlcPanel::OnDownloadSpeed(int remainingSeconds, int bytesPerSecond) {
  if (auto* download = Current<MainComponents::TabPreDlcDownload>()) {
    download->SetSpeed(remainingSeconds, bytesPerSecond);
  }
}

void PreDlcPanel::OnDownloadProgress(int64_t total, int64_t done) {
  if (auto* download = Current<MainComponents::TabPreDlcDownload>()) {
    download->SetProgress(total, done);
  }
}

void PreDlcPanel::OnDownloadPaused(int paused) {
  if (auto* download = Current<MainComponents::TabPreDlcDownload>()) download->SetPaused(paused);
}

// The current page sends its own stage; the none stage goes out when there is no tab box or no
// current page.
void PreDlcPanel::ReportStage() const {
  if (auto* page = Current<MainComponents::TabPreDlc>()) {
    page->ReportStageToGame();
  } else {
    ReplyToGame(kGamePreDownloadStage, 0, kPreDlcStageNone);
  }
}

void PreDlcPanel::ReportProgress() const {
  const auto* download = Current<MainComponents::TabPreDlcDownload>();
  ReplyToGame(kGamePreDownloadProgress,
              download != nullptr ? static_cast<WPARAM>(download->GetTotalBytes()) : 0,
              download != nullptr ? static_cast<LPARAM>(download->GetDoneBytes()) : 0);
}

void PreDlcPanel::ReportSpeed() const {
  const auto* download = Current<MainComponents::TabPreDlcDownload>();
  // The speed counts only if the download page is current, no update is busy, the download is not
  // paused and the page's phase is not negative. If one of these fails, both numbers go out as 0,
  // so the game does not see an old speed.
  const bool moving = download != nullptr && !IsUpdateBusy() &&
                      !DownloadManager::GetInstance().paused.load() && download->GetPhase() >= 0;
  ReplyToGame(kGamePreDownloadSpeed,
              moving ? static_cast<WPARAM>(download->GetRemainingSeconds()) : 0,
              moving ? static_cast<LPARAM>(download->GetBytesPerSecond()) : 0);
}

// Finds the page by its fixed index even when it is not the current one, which OnTick needs.
MainComponents::TabPreDlcDownload* PreDlcPanel::DownloadPage() const {
  if (tabs_ == nullptr) return nullptr;
  return dynamic_cast<MainComponents::TabPreDlcDownload*>(tabs_->GetItemAt(kPageDownload));
}
