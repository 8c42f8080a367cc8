/*
 * Turns the state of the update engine into the look of the game button, and a click on the button
 * into launcher requests. ReadGameButtonInputs takes a snapshot, ChooseGameButtonLook maps it to a
 * look without touching a control, and Update applies that look to the button and the asset panel.
 * OnClick picks its action by the button's current caption id, so a new clickable caption needs a
 * row in kClickRows too.
 */
#include "forms/game_button.h"

#include <optional>

#include "base/string_util.h"
#include "forms/asset_panel.h"
#include "forms/game_click_report.h"
#include "forms/game_requests.h"
#include "launcher/launcher_context.h"
#include "update/download_manager.h"
#include "update/game_folder.h"
#include "update/state_machine.h"

namespace {

// The states of a running pass: Prepare, RequestRemote, CheckVersion (the check page shows),
// then RequestPatch, DownloadFiles, ApplyUpdate (the download page shows).
constexpr int kFirstPassState = 1;
constexpr int kLastCheckState = 3;
constexpr int kLastPassState = 6;

struct ClickRow {
  const wchar_t* captionId;
  bool install;  // creates the game folder first
  bool launch;
  GameClickReport report;
};

// STRING_DLC_PAUSED has no row, so a click under that caption starts nothing.
constexpr ClickRow kClickRows[] = {
    {L"STRING_GET_GAME", true, true, kInstallClickReport},
    {L"STRING_START_GAME", false, true, {"18", "click_launch_play_game", "play", "play"}},
    {L"STRING_DOWNLOAD_CONTINUE",
     false,
     false,
     {"16", "click_launch_continue_download_game", "continue", "continue"}},
    {L"STRING_UPDATE_GAME", false, false, {"20", "click_launch_update_game", "update", "update"}},
};

}  // namespace

GameButtonLook ChooseGameButtonLook(const GameButtonInputs& inputs) {
  GameButtonLook look;
  // In phase 0 every positive state counts as running, in phase 1 only 1 to 6. State 4 in phase 0
  // keeps the caption, disables the button and shows the download page; state 7 in phase 1 falls
  // through to the enabled captions below.
  const bool launcherPass = inputs.stateId > 0 && inputs.phase == 0;
  const bool gamePassRuns =
      inputs.phase == 1 && inputs.stateId >= kFirstPassState && inputs.stateId <= kLastPassState;
  if (launcherPass || gamePassRuns) {
    look.captionKept = launcherPass;
    if (gamePassRuns) {
      look.captionId = inputs.paused ? L"STRING_DLC_PAUSED" : L"STRING_START_GAME";
      look.literalKept = inputs.paused;
    }
    look.enabled = false;
    const bool checking = inputs.stateId >= kFirstPassState && inputs.stateId <= kLastCheckState;
    look.page = checking ? AssetPanel::kPageCheck : AssetPanel::kPageDownload;
    return look;
  }
  look.enabled = true;
  if (inputs.installed || inputs.interrupted) {
    // An interrupted update outranks the rest, even when the game does not count as installed. A
    // changed version matters only for an installed game without an interrupted update.
    look.captionId = inputs.interrupted      ? L"STRING_DOWNLOAD_CONTINUE"
                     : inputs.versionChanged ? L"STRING_UPDATE_GAME"
                                             : L"STRING_START_GAME";
    look.page = AssetPanel::kPageNone;
  } else {
    look.captionId = L"STRING_GET_GAME";
    look.page = AssetPanel::kPageSetup;
  }
  return look;
}

GameButtonInputs ReadGameButtonInputs() {
  LauncherContext& context = LauncherContext::GetInstance();
  GameButtonInputs inputs;
  inputs.stateId = GetCurrentStateId();
  inputs.phase = GetCurrentStatePhase();
  inputs.paused = DownloadManager::GetInstance().paused.load();
  inputs.installed = context.IsGameInstalled(L"");
  inputs.interrupted = GameFolder(ui::StringUtil::WideToMbcs(context.GetEnvConfig().gamePath,
                                                             ui::StringUtil::kCodePageUtf8))
                           .HasInterruptedGameUpdate();
  inputs.versionChanged = context.gameVersionChanged.load();
  return inputs;
}

void GameButton::Bind(ui::Button* button) {
  button_ = button;
  if (button_ == nullptr) return;
  button_->GetCodeEventHandlers()[ui::kEventClick].push_back(
      MakeWeakCallback([this](ui::EventArgs* event) { return OnClick(event); }));
  button_->SetTextId(L"STRING_START_GAME", false);
  // Stays disabled until the first Update has real inputs to go by.
  button_->SetEnabled(false);
  panel_.Select(AssetPanel::kPageNone);
}

void GameButton::Update(const GameButtonInputs& inputs) {
  if (button_ == nullptr) return;
  const GameButtonLook look = ChooseGameButtonLook(inputs);
  // The second argument drops the literal text, which would otherwise show in place of the id's
  // text.
  if (!look.captionKept) button_->SetTextId(look.captionId, !look.literalKept);
  button_->SetEnabled(look.enabled);
  panel_.Select(look.page);
}

bool GameButton::OnClick(ui::EventArgs* /*event*/) {
  if (button_ == nullptr) return true;
  // Both must hold: if the mutex is held but no window comes forward, the click goes on to the
  // caption's action.
  if (requests_.IsGameRunning() && requests_.ActivateGameWindow()) {
    requests_.HideLauncher();
    return true;
  }
  const std::wstring caption = button_->GetTextId();
  for (const ClickRow& row : kClickRows) {
    if (caption != row.captionId) continue;
    // The folder is made before the pass that is to fill it starts.
    if (row.install) requests_.CreateGameFolder();
    requests_.StartGameUpdate(row.launch);
    SendGameClickReport(requests_, row.report);
    break;
  }
  return true;
}
