#include "forms/tab_predlc_finish.h"

namespace MainComponents {

void TabPreDlcFinish::BindControls() {
  textInfo_ = FindPageControl<ui::Label>(L"text_info");
  RefreshTexts(0);
}

void TabPreDlcFinish::RefreshTexts(int) {
  if (textInfo_ == nullptr) return;
  textInfo_->SetTextId(L"STRING_PREDLC_FINISH", true);
}

}  // namespace MainComponents
