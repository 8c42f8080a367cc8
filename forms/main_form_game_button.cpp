// The main window's game button and asset panel.
#include "forms/main_form.h"

void MainForm::BindAssetPanel() {
  if (btnGame_ == nullptr || tabAssets_ == nullptr) return;
  savedGameButtonTextId_.clear();
  assetPanel_.Build(tabAssets_, gameRequests_);
  gameButton_.Bind(btnGame_);
}

void MainForm::UpdateGameButton() {
  if (btnGame_ == nullptr || tabAssets_ == nullptr) return;
  gameButton_.Update(ReadGameButtonInputs());
}
