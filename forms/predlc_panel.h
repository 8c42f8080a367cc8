// The main window's pre-download panel: the tab box `tab_predlc` with its four pages (nothing,
// offer, download, finished), built from their skins, and the panel's share of the launcher
// messages: the page changes of the update engine, the half-second tick, the download reports
// while the pre-download downloads, and the running game's questions. UI thread only.
#pragma once

#include <cstdint>

#include "forms/tab_predlc.h"
#include "ui/controls/tab_box.h"

namespace MainComponents {
class TabPreDlcDownload;
}

class PreDlcPanel {
 public:
  enum Page { kPageNone = 0, kPageOffer = 1, kPageDownload = 2, kPageFinish = 3 };

  // Builds the pages into `tabs` (borrowed from the window's tree) in index order, binds them
  // and selects the empty page.
  void Build(ui::TabBox* tabs);
  // Every page drops its controls (an open popup closes); before the window's tree goes away.
  void ForgetControls();

  // Selects `page` when it is 0..3 (else the page stays), then the current page rewrites its
  // texts with `value`.
  void Select(int64_t page, int value);
  void RefreshCurrentTexts(int value);
  void OnTick();

  // The pre-download machine downloads its files: the download reports are the panel's.
  static bool TakesDownloadReports();
  void OnDownloadSpeed(int remainingSeconds, int bytesPerSecond);
  void OnDownloadProgress(int64_t total, int64_t done);
  void OnDownloadPaused(int paused);

  // The answers to the running game: stage (2527), progress (2529), speed (2531); zeros when
  // the panel has nothing to tell.
  void ReportStage() const;
  void ReportProgress() const;
  void ReportSpeed() const;

  // The current page as that class, or null.
  template <typename T>
  T* Current() const {
    return tabs_ == nullptr ? nullptr : dynamic_cast<T*>(tabs_->GetItemAt(tabs_->GetCurSel()));
  }

 private:
  MainComponents::TabPreDlcDownload* DownloadPage() const;

  ui::TabBox* tabs_ = nullptr;  // borrowed from the window's tree
};
