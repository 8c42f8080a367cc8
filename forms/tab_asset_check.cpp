/*
 * Shows a running check: binding looks up the count label and the bar and starts both at zero, and
 * later reports go through the same setter, which skips missing controls.
 */
#include "forms/tab_asset_check.h"

#include "forms/asset_text_format.h"

namespace MainComponents {

void TabAssetCheck::BindControls() {
  textCheckAsset_ = FindPageControl<ui::Label>(L"text_check_asset");
  progress_ = FindPageControl<ui::Progress>(L"progress");
  SetCheckProgress(0, 0);
}

void TabAssetCheck::ForgetControls() { textCheckAsset_ = nullptr; }

void TabAssetCheck::SetCheckProgress(int64_t packed, int percent) {
  if (textCheckAsset_ != nullptr) textCheckAsset_->SetText(FormatCheckCountText(packed));
  if (progress_ != nullptr) {
    progress_->SetValue(percent);
    progress_->Invalidate();
  }
}

}  // namespace MainComponents
