/*
 * Passes what the game button and the install page ask on to the launcher context, its telemetry
 * object or a system helper. It holds no state, so each call looks the context up again.
 */
#include "forms/context_game_requests.h"

#include "base/folder_util.h"
#include "launcher/game_instance_probe.h"
#include "launcher/launcher_context.h"
#include "update/update_messages.h"

namespace {

LauncherContext& Context() { return LauncherContext::GetInstance(); }

}  // namespace

bool ContextGameRequests::IsGameRunning() { return IsNamedMutexHeld(kGameInstanceMutexName); }

bool ContextGameRequests::ActivateGameWindow() { return Context().ActivateGameWindow(); }

void ContextGameRequests::HideLauncher() {
  // The hide goes through the main window's own message, whose handler also closes an open
  // settings window first.
  Context().PostToMainWindow(kHideMainWindowMessage, 0, 0);
}

void ContextGameRequests::CreateGameFolder() {
  (void)CreateDirectoryChainW(Context().GetEnvConfig().gamePath);
}

void ContextGameRequests::StartGameUpdate(bool launch) { Context().StartGameUpdate(launch); }

void ContextGameRequests::ReportLauncherDetail(const std::string& actionId) {
  Context().telemetry.ReportLauncherDetail(actionId, "", "", "");
}

void ContextGameRequests::ReportActivity(const std::string& eventName) {
  Context().telemetry.ReportActivity(eventName, "", "", "");
}

void ContextGameRequests::ReportUiClick(const std::string& uitype, const std::string& action) {
  Context().telemetry.ReportUiClick(uitype, action);
}

void ContextGameRequests::ReportLauncherEvent(const std::string& step) {
  // Only the step is given; the four texts before it stay empty.
  Context().telemetry.ReportLauncherEvent("", "", "", "", step, false);
}
