// The install offer: the game folder, and the button that opens the install-path dialog; a
// confirmed folder starts the installation without a game start.
#pragma once

#include "forms/tab_asset.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"

class GameRequests;

namespace MainComponents {

class TabAssetSetup : public TabAsset {
 public:
  // `requests` is borrowed and outlives the page.
  explicit TabAssetSetup(GameRequests& requests) : requests_(requests) {}

  void BindControls() override;
  void ForgetControls() override;
  void RefreshTexts() override;

  // The install-path dialog's answer: 1 installs into the saved game folder, 0 does nothing.
  void OnSetupPathResult(int result);

 private:
  bool OnSetPathClick(ui::EventArgs* event);

  GameRequests& requests_;
  ui::Label* textTitle_ = nullptr;    // borrowed from the page
  ui::Label* textSetPath_ = nullptr;  // borrowed from the page
  ui::Button* btnSetPath_ = nullptr;  // borrowed from the page
};

}  // namespace MainComponents
