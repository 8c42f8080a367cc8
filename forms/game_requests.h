// What the game button and the install page ask of the launcher core: the running game, the
// update passes and the telemetry of their clicks.
#pragma once

#include <string>

class GameRequests {
 public:
  virtual ~GameRequests() = default;

  // Some process holds the game's single-instance mutex.
  virtual bool IsGameRunning() = 0;
  // Brings a live game window to the front; false when there is none.
  virtual bool ActivateGameWindow() = 0;
  // Asks the main window to hide to the tray.
  virtual void HideLauncher() = 0;
  // Creates every missing folder of the settings' game folder.
  virtual void CreateGameFolder() = 0;
  // Starts the game-files pass; with `launch` the game starts when it is ready.
  virtual void StartGameUpdate(bool launch) = 0;

  // The four telemetry events of a click, with the values the clicks leave empty.
  virtual void ReportLauncherDetail(const std::string& actionId) = 0;
  virtual void ReportActivity(const std::string& eventName) = 0;
  virtual void ReportUiClick(const std::string& uitype, const std::string& action) = 0;
  virtual void ReportLauncherEvent(const std::string& step) = 0;
};
