// The pre-download offer: the download (or continue) button and its hint. The button asks
// with the pre-download dialog first unless an interrupted pre-download only goes on.
#pragma once

#include "forms/tab_predlc.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"

namespace MainComponents {

class TabPreDlcBefore : public TabPreDlc {
 public:
  void BindControls() override;
  void ForgetControls() override;
  void RefreshTexts(int value) override;
  void ReportStageToGame() override { PostStage(kPreDlcStageOffered); }

 private:
  bool OnButtonClick(ui::EventArgs* event);
  bool OnHintClick(ui::EventArgs* event);
  void OnDialogAnswer(int result);
  void Start();

  ui::Label* textInfo_ = nullptr;          // borrowed from the page
  ui::Button* btnDownloadCtrl_ = nullptr;  // borrowed from the page
  ui::Box* boxHint_ = nullptr;             // borrowed from the page
};

}  // namespace MainComponents
