// The download page: progress with done and total sizes, speed, time left and the pause
// button. It keeps the last reported numbers, so a paused download goes on showing them.
#pragma once

#include <cstdint>

#include "forms/tab_asset.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/progress.h"

namespace MainComponents {

class TabAssetDownload : public TabAsset {
 public:
  void BindControls() override;
  void ForgetControls() override;
  void RefreshTexts() override;

  // A report with more done than total is dropped.
  void SetProgress(int64_t total, int64_t done);
  void SetSpeed(int remainingSeconds, double bytesPerSecond);
  // The transfers were paused (1) or resumed (0): the button is usable again and shows the
  // other action.
  void SetPaused(int paused);
  // A check or apply runs: the button goes away and the bar shows its percent.
  void SetCheckProgress(int percent);

 private:
  bool OnControlClick(ui::EventArgs* event);
  void RefreshProgressText();
  void RefreshSpeedText();
  void RefreshTimeText();
  void SetBarValue(double value);

  ui::Label* textDownloadInfo_ = nullptr;   // borrowed from the page
  ui::Label* textDownloadTime_ = nullptr;   // borrowed from the page
  ui::Label* textDownloadSpeed_ = nullptr;  // borrowed from the page
  ui::Progress* progress_ = nullptr;        // borrowed from the page
  ui::Button* btnDownloadCtrl_ = nullptr;   // borrowed from the page
  int64_t totalBytes_ = 0;
  int64_t doneBytes_ = 0;
  double speed_ = 0;
  int remainingSeconds_ = 0;
};

}  // namespace MainComponents
