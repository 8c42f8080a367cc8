/*
 * Shows the game folder and starts the folder picker or a repair. Clicks on both buttons arrive in
 * OnClick, which tells them apart by sender. The picker answers later through OnFolderChosen, so
 * the page checks again there that it still has its window. RefreshState ties the buttons to the
 * update engine, each to its own condition.
 */
#include "forms/setting_page_resource.h"

#include "forms/folder_dialog.h"
#include "forms/game_folder_change.h"
#include "forms/game_requests.h"
#include "forms/game_running_answer.h"
#include "forms/setting_form.h"
#include "forms/update_busy.h"
#include "launcher/launcher_context.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/event_args.h"

namespace SettingComponents {

void TabPageResource::InitPage(std::wstring name, SettingForm* owner) {
  TabPage::InitPage(std::move(name), owner);
  if (auto* tip = FindPageControl<ui::Control>(L"local_tip")) {
    tip->SetToolTipTextId(L"STRING_RESOURCE_LOCAL_TIP");
  }
  if (auto* tip = FindPageControl<ui::Control>(L"repair_tip")) {
    tip->SetToolTipTextId(L"STRING_RESOURCE_REPAIR_TIP");
  }
  gamePathLabel = FindPageControl<ui::Label>(L"text_game_path");
  findButton = FindPageControl<ui::Button>(L"btn_find_game");
  repairButton = FindPageControl<ui::Button>(L"btn_repair_game");
  if (gamePathLabel != nullptr) {
    // The label starts from the launcher's current settings, not from the window's working copy.
    gamePathLabel->SetText(LauncherContext::GetInstance().GetEnvConfig().gamePath);
  }
  for (ui::Button* button : {findButton, repairButton}) {
    if (button == nullptr) continue;
    button->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnClick(event); }));
  }
  RefreshState();
}

// With the base's window pointer cleared as well, OnClick and OnFolderChosen return without
// acting.
void TabPageResource::ForgetControls() {
  TabPage::ForgetControls();
  gamePathLabel = nullptr;
  findButton = nullptr;
  repairButton = nullptr;
}

void TabPageResource::RefreshState() {
  // The two conditions differ, so one button can be enabled while the other is not.
  if (findButton != nullptr) findButton->SetEnabled(!IsGameStepRunning());
  if (repairButton != nullptr) repairButton->SetEnabled(IsUpdateIdle());
}

bool TabPageResource::OnClick(ui::EventArgs* event) {
  if (form == nullptr) return true;
  if (event->sender == findButton) {
    OnFind();
  } else if (event->sender == repairButton) {
    OnRepair();
  }
  return true;
}

void TabPageResource::OnFind() {
  auto onPicked =
      MakeWeakCallback([this](int ok, const std::wstring& path) { OnFolderChosen(ok, path); });
  FolderDialog::Open(form->GetHWND(),
                     ui::LangStringTable::GetInstance().GetText(L"STRING_SELECT_PATH"), onPicked);
}

void TabPageResource::OnFolderChosen(int ok, const std::wstring& path) {
  // An empty path is no folder: the same as a cancel.
  if (ok == 0 || path.empty() || form == nullptr) return;
  LauncherContext& context = LauncherContext::GetInstance();
  if (!context.IsGameInstalled(path)) {
    context.ShowMsgBox(form->GetHWND(), L"STRING_ERROR_NOTICE", L"STRING_ERROR_INVALID_GAME_PATH",
                       L"", L"STRING_CONFIRM", nullptr, false);
    return;
  }
  if (gamePathLabel != nullptr) gamePathLabel->SetText(path);
  // The working copy takes the new path too; otherwise a later confirm would hand the previous
  // folder back to the launcher.
  form->editedConfig.gamePath = path;
  ChangeGameFolder(path);
  form->GetRequests().ReportUiClick("setting_button", "game_path");
}

// The window closes as a cancel before the repair starts, so unconfirmed edits are dropped. A true
// answer from AnswerRunningGame ends the click with the window open and the button enabled.
void TabPageResource::OnRepair() {
  if (AnswerRunningGame(*form)) return;
  if (repairButton != nullptr) repairButton->SetEnabled(false);
  // Fetched before the window closes, because the request object outlives it and is still needed
  // for the report below.
  GameRequests& requests = form->GetRequests();
  form->OnCancel();
  LauncherContext::GetInstance().RepairGame();
  requests.ReportUiClick("setting_button", "click_repair");
}

}  // namespace SettingComponents
