/*
 * Shows both versions and starts the launcher or game update from the settings window. InitPage
 * binds the controls and ends with RefreshState, which fills the labels and enables the update
 * buttons only while the update engine is idle. Either update reports the click, closes the window
 * as a cancel, and only then starts, so unconfirmed edits are lost. The two link buttons work on
 * their own and need neither the window nor OnClick.
 */
#include "forms/setting_page_version.h"

#include <utility>

#include "base/string_util.h"
#include "forms/asset_text_format.h"
#include "forms/game_requests.h"
#include "forms/game_running_answer.h"
#include "forms/setting_form.h"
#include "forms/update_busy.h"
#include "launcher/launcher_context.h"
#include "ui/window/event_args.h"

namespace SettingComponents {

namespace {

// The version is a narrow string in the ANSI code page and has to be widened before it goes into
// the localized label text.
std::wstring VersionText(const std::string& version) {
  return FormatLanguageText(L"STRING_VERSION_LABEL",
                            ui::StringUtil::MbcsToWide(version, ui::StringUtil::kCodePageAnsi));
}

}  // namespace

void TabPageVersion::InitPage(std::wstring name, SettingForm* owner) {
  TabPage::InitPage(std::move(name), owner);
  launcherUpdateButton = FindPageControl<ui::Button>(L"btn_launcher_update");
  launcherVersionLabel = FindPageControl<ui::Label>(L"label_launcher_version");
  gameUpdateButton = FindPageControl<ui::Button>(L"btn_game_update");
  gameVersionLabel = FindPageControl<ui::Label>(L"label_game_version");
  for (ui::Button* button : {launcherUpdateButton, gameUpdateButton}) {
    if (button == nullptr) continue;
    button->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([this](ui::EventArgs* event) { return OnClick(event); }));
  }
  for (ui::Label* label : {launcherVersionLabel, gameVersionLabel}) {
    if (label != nullptr) label->SetText(L"");
  }
  // Each button is paired with the key that OpenLink receives.
  const std::pair<const wchar_t*, const char*> links[] = {{L"btn_agreement", "Service"},
                                                          {L"btn_privacy", "Privacy"}};
  for (const auto& [buttonName, linkKey] : links) {
    auto* button = FindPageControl<ui::Button>(buttonName);
    if (button == nullptr) continue;
    // Each handler holds its own button and key, so the links need no member fields and no reset
    // in ForgetControls.
    button->GetCodeEventHandlers()[ui::kEventClick].push_back(
        MakeWeakCallback([button, key = std::string(linkKey)](ui::EventArgs* event) {
          if (event->sender == button) LauncherContext::GetInstance().OpenLink(key, true);
          return true;
        }));
  }
  RefreshState();
}

void TabPageVersion::ForgetControls() {
  TabPage::ForgetControls();
  launcherUpdateButton = nullptr;
  launcherVersionLabel = nullptr;
  gameUpdateButton = nullptr;
  gameVersionLabel = nullptr;
}

// Runs at the end of InitPage and again whenever the version information changes, so both versions
// are read anew each time and never cached here.
void TabPageVersion::RefreshState() {
  const bool idle = IsUpdateIdle();
  for (ui::Button* button : {launcherUpdateButton, gameUpdateButton}) {
    if (button != nullptr) button->SetEnabled(idle);
  }
  LauncherContext& context = LauncherContext::GetInstance();
  if (launcherVersionLabel != nullptr) {
    launcherVersionLabel->SetText(VersionText(context.launcherVersion));
  }
  if (gameVersionLabel != nullptr) {
    gameVersionLabel->SetText(VersionText(context.GetDisplayGameVersion()));
  }
}

// Without a window there is nothing to close or report through, so clicks after ForgetControls do
// nothing.
bool TabPageVersion::OnClick(ui::EventArgs* event) {
  if (form == nullptr) return true;
  if (event->sender == launcherUpdateButton) {
    OnLauncherUpdate();
  } else if (event->sender == gameUpdateButton) {
    OnGameUpdate();
  }
  return true;
}

// Unlike the game update, this one does not ask about a running game.
void TabPageVersion::OnLauncherUpdate() {
  GameRequests& requests = form->GetRequests();
  requests.ReportLauncherDetail("21");
  requests.ReportActivity("click_launch_update_launcher");
  // Needs no null check: OnClick has just matched this button with the event's sender.
  launcherUpdateButton->SetEnabled(false);
  form->OnCancel();
  LauncherContext::GetInstance().StartUpdate();
}

// The running-game check comes first, so a click it stops is not reported, leaves the button
// enabled and keeps the window open.
void TabPageVersion::OnGameUpdate() {
  if (AnswerRunningGame(*form)) return;
  // Taken before the window closes; the update is started through it afterwards.
  GameRequests& requests = form->GetRequests();
  requests.ReportLauncherDetail("20");
  requests.ReportActivity("click_launch_update_game");
  gameUpdateButton->SetEnabled(false);
  form->OnCancel();
  requests.StartGameUpdate(false);
}

}  // namespace SettingComponents
