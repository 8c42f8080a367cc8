// The finished pre-download: the next version is ready to be taken over.
#pragma once

#include "forms/tab_predlc.h"
#include "ui/controls/label.h"

namespace MainComponents {

class TabPreDlcFinish : public TabPreDlc {
 public:
  void BindControls() override;
  void ForgetControls() override { textInfo_ = nullptr; }
  void RefreshTexts(int value) override;
  void ReportStageToGame() override { PostStage(kPreDlcStageFinished); }

 private:
  ui::Label* textInfo_ = nullptr;  // borrowed from the page
};

}  // namespace MainComponents
