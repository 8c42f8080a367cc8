// The main window's asset panel: the tab box `tab_assets` with its four pages (nothing, install
// offer, download, check), built from their skins, and the panel's share of the launcher
// messages that report checks and downloads. UI thread only.
#pragma once

#include <cstdint>

#include "forms/tab_asset.h"
#include "ui/controls/tab_box.h"

class GameRequests;

class AssetPanel {
 public:
  enum Page { kPageNone = 0, kPageSetup = 1, kPageDownload = 2, kPageCheck = 3 };

  // Builds the pages into `tabs` (borrowed from the window's tree) in index order and binds
  // them. `requests` is borrowed and outlives the panel.
  void Build(ui::TabBox* tabs, GameRequests& requests);
  // Every page drops its controls; before the window's tree goes away.
  void ForgetControls();

  // Selects the page and lets the page then selected rewrite its texts.
  void Select(int page);
  // The current page rewrites its texts (the language changed).
  void RefreshCurrentTexts();

  // The current page as that class, or null.
  template <typename T>
  T* Current() const {
    return tabs_ == nullptr ? nullptr : dynamic_cast<T*>(tabs_->GetItemAt(tabs_->GetCurSel()));
  }

  // The launcher messages for the asset panel: check progress (2127), download speed (2128),
  // download progress (2129) and pause (2130), each to the current page when it shows them.
  void OnCheckProgress(int64_t packed, int percent);
  void OnDownloadSpeed(int remainingSeconds, double bytesPerSecond);
  void OnDownloadProgress(int64_t total, int64_t done);
  void OnDownloadPaused(int paused);

 private:
  ui::TabBox* tabs_ = nullptr;  // borrowed from the window's tree
};
