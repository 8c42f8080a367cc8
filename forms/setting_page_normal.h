// The settings window's general page: start with the session, what closing does and the two
// download speed limits. It edits only the window's working copy of the settings.
#pragma once

#include <string>

#include "forms/setting_tab_page.h"
#include "launcher/env_config.h"
#include "ui/controls/check_box.h"
#include "ui/controls/option.h"

namespace SettingComponents {

class TabPageNormal : public TabPage {
 public:
  void InitPage(std::wstring name, SettingForm* owner) override;
  void ForgetControls() override;

 private:
  // One limit: its two options and its number box, bound to a flag and a value of the copy.
  void BindSpeedPair(const wchar_t* prefix, bool EnvConfig::*limit, int EnvConfig::*speed);

  ui::CheckBox* startCheck = nullptr;  // borrowed from the page
  ui::Option* trayOption = nullptr;    // borrowed from the page
  ui::Option* exitOption = nullptr;    // borrowed from the page
};

}  // namespace SettingComponents
