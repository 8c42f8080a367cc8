// The application as the update engine sees it: the record the engine keeps in it and the few
// services the engine asks of it (windows, the game's start, settings and statistics, the
// self-update restart, telemetry). The launcher context implements it and installs itself;
// the engine reaches it through Get only.
#pragma once

#include <string>

#include "platform/win_types.h"
#include "update/update_record.h"

class UpdateHost : public UpdateRecord {
 public:
  // The server settings of the save folder that steer the passes and the ready state.
  struct ServerOverrides {
    std::string gateKey;      // "GateKey"; empty: "WIN10CN_" and the local game version
    bool qaGate = false;      // "QaGate": the directory request asks for the test servers
    int refreshInterval = 0;  // minutes; outside 1-99 the built-in period
    int updateInterval = 0;   // minutes; outside 1-99 the built-in period
  };

  // The installed host. The application installs it before any state runs and keeps it for
  // the life of the process.
  static UpdateHost& Get();
  static void Install(UpdateHost* host);

  // Sends the message to the main window on the UI thread; dropped without a main window.
  virtual void PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // Posts the message to the game's windows; never waits for the game.
  virtual void PostToGameWindows(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  virtual HWND GetMainWindow() const = 0;
  // Starts the game with `argument` (UTF-8).
  virtual void LaunchGame(const std::string& argument) = 0;
  // The game folder of the settings.
  virtual std::wstring GetGamePath() const = 0;
  // Reads the game folder's committed map version into localGameVersion and targetGameVersion
  // and keeps its display form for the UI.
  virtual void LoadGameVersion() = 0;
  virtual ServerOverrides GetServerOverrides() const = 0;
  // The statistics record: whether the game was ever started, the reset of the transfer
  // counters before a start, and the saved end of the first install.
  virtual bool IsFirstInstall() const = 0;
  virtual void ResetDownloadCounters() = 0;
  virtual void EndFirstInstall() = 0;
  // Starts the temporary launcher copy that finishes a self-update once this launcher has
  // ended; it replaces the executable only with `replaceExecutable`.
  virtual void RestartForSelfUpdate(bool replaceExecutable) = 0;
  // Telemetry of a failed pass, with the update error box's text; with `isLanguageId` the
  // message is a language-string id whose text is reported.
  virtual void ReportUpdateError(const std::string& message, bool isLanguageId) = 0;

 protected:
  UpdateHost() = default;
  ~UpdateHost() = default;
};
