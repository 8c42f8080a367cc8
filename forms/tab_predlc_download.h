// The running pre-download: its title with the dots of a running step, the percentage, the
// progress line and the pause or continue button. Hovering the hint opens the detail popup,
// which follows the size, time and speed texts kept here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/support_weak_callback.h"
#include "forms/tab_predlc.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/progress.h"

class PreDlcPopupForm;

namespace MainComponents {

class TabPreDlcDownload : public TabPreDlc {
 public:
  void BindControls() override;
  void ForgetControls() override;
  void RefreshTexts(int value) override;
  void ReportStageToGame() override { PostStage(Stage()); }

  // Done above total is kept for the progress query but not shown.
  void SetProgress(int64_t total, int64_t done);
  void SetSpeed(int remainingSeconds, int bytesPerSecond);
  void SetPaused(int paused);
  // The half-second tick: the dots after the title cycle while files download or check.
  void OnTick();
  // Closes the popup, if one is open, and forgets it.
  void ClosePopup();

  int64_t GetTotalBytes() const { return totalBytes_; }
  int64_t GetDoneBytes() const { return doneBytes_; }
  int GetRemainingSeconds() const { return remainingSeconds_; }
  int GetBytesPerSecond() const { return bytesPerSecond_; }
  int GetPhase() const { return phase_; }
  bool HasPopup() const { return Popup() != nullptr; }

 private:
  // Blocked (2) while an update is busy, downloads are paused or the page is interrupted.
  PreDlcStage Stage() const;
  bool IsBlocked() const;
  bool OnButtonClick(ui::EventArgs* event);
  bool OnHintEvent(ui::EventArgs* event);
  void OpenPopup();
  void ResetTexts();
  void RefreshPercentText();
  // The title for the phase: downloading, or checking while it is 0.
  std::wstring PhaseTitle() const;
  void SetTitle(const std::wstring& text);
  void PushTimeAndSpeed();
  // The open popup, or null once its window is gone, whoever closed it.
  PreDlcPopupForm* Popup() const { return popupFlag_.expired() ? nullptr : popup_; }

  ui::Label* textTitle_ = nullptr;         // borrowed from the page
  ui::Label* textInfo_ = nullptr;          // borrowed from the page
  ui::Progress* progress_ = nullptr;       // borrowed from the page
  ui::Button* btnDownloadCtrl_ = nullptr;  // borrowed from the page
  ui::Box* boxHint_ = nullptr;             // borrowed from the page
  PreDlcPopupForm* popup_ = nullptr;       // its window's; valid while popupFlag_ lives
  std::weak_ptr<base::WeakFlag> popupFlag_;
  int phase_ = 0;
  int savedPhase_ = 0;
  int dots_ = 0;
  std::wstring sizeText_ = L"(--/--)";
  std::wstring timeText_ = L"--:--:--";
  std::wstring speedText_ = L"0KB/S";
  int64_t totalBytes_ = 0;
  int64_t doneBytes_ = 0;
  int remainingSeconds_ = 0;
  int bytesPerSecond_ = 0;
};

}  // namespace MainComponents
