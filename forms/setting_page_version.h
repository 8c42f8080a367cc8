// The settings window's version page: the launcher's and the game's versions with their update
// buttons, and the links to the user agreement and the privacy policy.
#pragma once

#include <string>

#include "forms/setting_tab_page.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"

namespace SettingComponents {

class TabPageVersion : public TabPage {
 public:
  void InitPage(std::wstring name, SettingForm* owner) override;
  void ForgetControls() override;
  void RefreshState() override;

 private:
  bool OnClick(ui::EventArgs* event);
  void OnLauncherUpdate();
  void OnGameUpdate();

  ui::Button* launcherUpdateButton = nullptr;  // borrowed from the page
  ui::Label* launcherVersionLabel = nullptr;   // borrowed from the page
  ui::Button* gameUpdateButton = nullptr;      // borrowed from the page
  ui::Label* gameVersionLabel = nullptr;       // borrowed from the page
};

}  // namespace SettingComponents
