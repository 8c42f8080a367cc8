// The check page: the count of files checked so far and the check's percent.
#pragma once

#include <cstdint>

#include "forms/tab_asset.h"
#include "ui/controls/label.h"
#include "ui/controls/progress.h"

namespace MainComponents {

class TabAssetCheck : public TabAsset {
 public:
  void BindControls() override;
  void ForgetControls() override;

  // `packed` holds the files checked in its low and the files in all in its high 16 bits.
  void SetCheckProgress(int64_t packed, int percent);

 private:
  ui::Label* textCheckAsset_ = nullptr;  // borrowed from the page
  ui::Progress* progress_ = nullptr;     // borrowed from the page
};

}  // namespace MainComponents
