// The settings window: a modal dialog over the main window with three tabs whose pages are
// stacked in one scrolling list. The pages edit a working copy of the settings; confirm hands
// the copy to the launcher core, cancel drops it. Choosing a tab scrolls to its page, and
// scrolling by hand moves the tab highlight to the page in view. UI thread only.
#pragma once

#include <string>

#include "forms/modal_dialog.h"
#include "launcher/env_config.h"
#include "ui/controls/list_box.h"

class GameRequests;

namespace SettingComponents {
class TabPage;
}

class SettingForm : public ModalDialog {
 public:
  static constexpr int kTabCount = 3;

  // `requests` is borrowed and outlives the window.
  explicit SettingForm(GameRequests& requests) : requests(requests) {}

  std::wstring GetWindowClassName() const override { return L"SettingForm"; }
  std::wstring GetSkinFolder() override { return L"setting"; }
  std::wstring GetSkinFile() override { return L"skin.xml"; }
  void InitWindow() override;
  LRESULT OnKeyDown(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

  // Applies the working copy and closes; the first answer only.
  void OnConfirm();
  void OnCancel() { (void)Answer(0); }
  // Highlights the tab and scrolls the page list to its page; nothing outside 0..2.
  void SelectTab(int index);

  // Every page follows the update engine's state again (the version information changed).
  void RefreshPages();
  // The open settings window of the framework's window list, or null.
  static SettingForm* Find();

  int GetCurrentTab() const { return currentTab; }
  GameRequests& GetRequests() { return requests; }

  EnvConfig editedConfig;

 private:
  bool OnClick(ui::EventArgs* event);
  bool OnTabSelect(ui::EventArgs* event);
  bool OnPageScroll(ui::EventArgs* event);
  // The tab labels show `index` as the current tab, without a select event.
  void HighlightTab(int index);
  SettingComponents::TabPage* PageAt(int index) const;

  GameRequests& requests;
  ui::ListBox* tabList = nullptr;   // borrowed: "setting_btns"
  ui::ListBox* pageList = nullptr;  // borrowed: "setting_pages"
  int currentTab = -1;
};
