/*
 * Fills a tab box with one page per asset state and passes launcher reports to the page on show.
 * Pages are found by their class through Current, so a report that the selected page has no use
 * for is dropped, not stored. Until Build has been given a tab box, and again after
 * ForgetControls, the calls do nothing.
 */
#include "forms/asset_panel.h"

#include <memory>

#include "forms/tab_asset_check.h"
#include "forms/tab_asset_download.h"
#include "forms/tab_asset_setup.h"
#include "ui/window/global_resources.h"

namespace {

std::unique_ptr<MainComponents::TabAsset> MakePage(int index, GameRequests& requests) {
  switch (index) {
    case AssetPanel::kPageSetup:
      return std::make_unique<MainComponents::TabAssetSetup>(requests);
    case AssetPanel::kPageDownload:
      return std::make_unique<MainComponents::TabAssetDownload>();
    case AssetPanel::kPageCheck:
      return std::make_unique<MainComponents::TabAssetCheck>();
    default:
      return std::make_unique<MainComponents::TabAsset>();
  }
}

}  // namespace

void AssetPanel::Build(ui::TabBox* tabs, GameRequests& requests) {
  tabs_ = tabs;
  if (tabs_ == nullptr) return;
  // Indexed by the Page values, so the order here must follow that enum.
  const wchar_t* const skins[] = {L"main/tab_asset_none.xml", L"main/tab_asset_setup.xml",
                                  L"main/tab_asset_download.xml", L"main/tab_asset_check.xml"};
  for (int index = kPageNone; index <= kPageCheck; ++index) {
    std::unique_ptr<MainComponents::TabAsset> page = MakePage(index, requests);
    ui::GlobalResources::FillBoxFromXml(page.get(), skins[index], nullptr);
    // On failure the unique_ptr still owns the page and frees it. Building stops there, because
    // later pages would no longer sit at the index that Select uses.
    if (!tabs_->AddAt(page.get(), static_cast<size_t>(index))) return;
    // Ownership is given up only after the box has accepted the page; releasing earlier would leak
    // it on failure.
    page.release()->BindControls();  // the tab box owns it now
  }
}

void AssetPanel::ForgetControls() {
  if (tabs_ == nullptr) return;
  for (size_t i = 0; i < tabs_->GetCount(); ++i) {
    if (auto* page = dynamic_cast<MainComponents::TabAsset*>(tabs_->GetItemAt(i))) {
      page->ForgetControls();
    }
  }
  // Cleared last, as the loop above still needs the box; from here on late messages find no page.
  tabs_ = nullptr;
}

void AssetPanel::Select(int page) {
  if (tabs_ == nullptr) return;
  tabs_->SelectItem(page);
  // Must follow the selection, since it works on whichever page is then current.
  RefreshCurrentTexts();
}

void AssetPanel::RefreshCurrentTexts() {
  if (auto* page = Current<MainComponents::TabAsset>()) page->RefreshTexts();
}

void AssetPanel::OnCheckProgress(int64_t packed, int percent) {
  // The check page shows the packed counts and the percentage, the download page the percentage
  // alone.
  if (auto* check = Current<MainComponents::TabAssetCheck>()) {
    check->SetCheckProgress(packed, percent);
  } else if (auto* download = Current<MainComponents::TabAssetDownload>()) {
    download->SetCheckProgress(percent);
  }
}

void AssetPanel::OnDownloadSpeed(int remainingSeconds, double bytesPerSecond) {
  if (auto* download = Current<MainComponents::TabAssetDownload>()) {
    download->SetSpeed(remainingSeconds, bytesPerSecond);
  }
}

void AssetPanel::OnDownloadProgress(int64_t total, int64_t done) {
  if (auto* download = Current<MainComponents::TabAssetDownload>()) {
    download->SetProgress(total, done);
  }
}

void AssetPanel::OnDownloadPaused(int paused) {
  if (auto* download = Current<MainComponents::TabAssetDownload>()) download->SetPaused(paused);
}
