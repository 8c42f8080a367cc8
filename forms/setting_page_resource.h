// The settings window's game-resources page: the game folder with its picker, and the repair
// of the game. Both act at once, not through the working copy.
#pragma once

#include <string>

#include "forms/setting_tab_page.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"

namespace SettingComponents {

class TabPageResource : public TabPage {
 public:
  void InitPage(std::wstring name, SettingForm* owner) override;
  void ForgetControls() override;
  void RefreshState() override;

  // The picker's answer: a folder that holds the game becomes the game folder at once;
  // another one gets a notice and changes nothing.
  void OnFolderChosen(int ok, const std::wstring& path);

 private:
  bool OnClick(ui::EventArgs* event);
  void OnFind();
  void OnRepair();

  ui::Label* gamePathLabel = nullptr;  // borrowed from the page
  ui::Button* findButton = nullptr;    // borrowed from the page
  ui::Button* repairButton = nullptr;  // borrowed from the page
};

}  // namespace SettingComponents
