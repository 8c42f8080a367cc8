// The game requests as the launcher context serves them.
#pragma once

#include "forms/game_requests.h"

// Keeps the forms apart from the LauncherContext singleton: they hold a GameRequests reference, so
// another implementation can serve the button and the settings pages without a change to them.
class ContextGameRequests : public GameRequests {
 public:
  bool IsGameRunning() override;
  bool ActivateGameWindow() override;
  void HideLauncher() override;
  void CreateGameFolder() override;
  void StartGameUpdate(bool launch) override;
  void ReportLauncherDetail(const std::string& actionId) override;
  void ReportActivity(const std::string& eventName) override;
  void ReportUiClick(const std::string& uitype, const std::string& action) override;
  void ReportLauncherEvent(const std::string& step) override;
};
