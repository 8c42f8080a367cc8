// The one process-wide record of the launcher: settings, statistics, channel data, window
// handles, update flags and versions, and the operations through which work crosses between
// the UI thread and the worker thread.
//
// The update engine's record and its view of the application are the UpdateHost base.
//
// Threads: the UI thread owns mainWindow and the channel data; the worker owns the version maps
// and versions; gameWindows, the settings record, the statistics record and displayGameVersion
// are shared and guarded by `lock`; flags written on one thread and read on the other are
// atomic.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/scoped_critical_section.h"
#include "launcher/download_log.h"
#include "launcher/endpoint_overrides.h"
#include "launcher/env_config.h"
#include "launcher/jump_link.h"
#include "launcher/news_group.h"
#include "launcher/options_box_request.h"
#include "launcher/poster_entry.h"
#include "launcher/telemetry_reporter.h"
#include "platform/win_types.h"
#include "update/game_window_messages.h"
#include "update/update_host.h"

class ContextDownloadHost;
class DialogPresenter;

inline constexpr const wchar_t* kGameWindowClass = L"UnityWndClass";
inline constexpr const wchar_t* kLauncherWindowProperty = L"_TAV_LAUNCHER_";

class LauncherContext : public UpdateHost {
 public:
  static LauncherContext& GetInstance();

  LauncherContext(const LauncherContext&) = delete;
  LauncherContext& operator=(const LauncherContext&) = delete;

  // --- Life cycle ---------------------------------------------------------------------------
  // UI thread, once, before the worker exists and the UI framework starts: save folder,
  // settings, statistics, gid, language and the framework's channel code, endpoint overrides,
  // then the launcher's fonts. Its result is the font installation's.
  bool Init();
  // Worker thread, from its start-up and clean-up.
  void StartWorker();
  void StopWorker();
  // UI thread: the main window's handle (it gets the "_TAV_LAUNCHER_" property), or null when
  // it closes (the property is removed).
  void SetMainWindow(HWND window);
  HWND GetMainWindow() const override { return mainWindow.load(); }

  // --- Posting and sending, any thread -------------------------------------------------------
  // Sends the message to the main window on the UI thread; dropped when no main window is set
  // by the time the task runs.
  void PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Posts the message, on the worker thread, to every registered game window that still
  // exists; only when none is registered, to the "UnityWndClass" window when there is one.
  // Never waits for the game.
  void PostToGameWindows(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The main window's answer to message 2525: adds `window` once when it is a live window of
  // class "UnityWndClass", then drops the registered windows that no longer exist. False when
  // the window was not taken.
  bool RegisterGameWindow(HWND window);
  std::vector<HWND> GetGameWindows() const;

  // --- Dialogs ------------------------------------------------------------------------------
  // UI thread: the presenter that shows message boxes (the update engine's too) and options
  // boxes; null drops every later request. Borrowed: it outlives its registration.
  void SetDialogPresenter(DialogPresenter* presenter);
  // Any thread: a message box over `owner` (null: the main window), shown on the UI thread.
  // Title and content are language-string ids, or no text when empty; the captions are ids,
  // and an empty one hides its button. With swap the buttons exchange their looks. The
  // callback gets 1 for the yes button and 0 otherwise.
  void ShowMsgBox(HWND owner, const std::wstring& titleId, const std::wstring& contentId,
                  const std::wstring& noId, const std::wstring& yesId,
                  std::function<void(int)> onResult, bool swap);
  // Any thread: the options dialog over the main window, the first option selected.
  void ShowOptionsBox(OptionsBoxRequest request);

  // --- Update control (the work runs on the worker) -----------------------------------------
  // Resumes the transfer engine when it is paused, else pauses it.
  void TogglePauseDownloads();

  // --- Game ----------------------------------------------------------------------------------
  // Brings the first live game window to the front; false when there is none.
  bool ActivateGameWindow();
  // Starts ORYX.exe of the game folder with `argument` (UTF-8; "empty" when empty) and the
  // command line's platform value, the game folder as working folder.
  void LaunchGame(const std::string& argument) override;

  // --- Settings, statistics, overrides (save folder) ----------------------------------------
  // True when save\EnvConfig.json was read and is a JSON object.
  bool LoadEnvConfig();
  void SaveEnvConfig();
  bool LoadDownloadLog();
  void SaveDownloadLog();
  void LoadEndpointOverrides();
  void LoadGid();
  // UI thread: takes what changed in `edited` (the settings window's record) and acts on it.
  void ApplySettings(const EnvConfig& edited);
  // ORYX.exe in `folder` (or in the game folder when empty) opens for reading.
  bool IsGameInstalled(const std::wstring& folder);

  // --- Channel data (UI thread) ---------------------------------------------------------------
  // Reads the skin's channel configuration for the current language code into titles, links
  // and jumpLinks; false, keeping the previous data, when no configuration could be read.
  bool LoadChannelConfig();

  // Copies and changes of the guarded records, each under `lock`.
  EnvConfig GetEnvConfig() const;
  void SetEnvConfig(const EnvConfig& config);
  DownloadLog GetDownloadLog() const;
  void SetDownloadLog(const DownloadLog& log);
  std::string GetDisplayGameVersion() const;

  // --- Versions (worker thread) -------------------------------------------------------------
  // Reads the game folder's committed map version into localGameVersion and
  // targetGameVersion and its display form into displayGameVersion.
  void LoadGameVersion() override;

  // --- The rest of the update engine's host -------------------------------------------------
  std::wstring GetGamePath() const override;
  ServerOverrides GetServerOverrides() const override;
  bool IsFirstInstall() const override;
  void ResetDownloadCounters() override;
  void EndFirstInstall() override;
  void RestartForSelfUpdate(bool replaceExecutable) override;
  // The language-string id of a pre-download error is reported as its text.
  void ReportUpdateError(const std::string& message, bool isLanguageId) override;

  // --- Data ----------------------------------------------------------------------------------
  // Values from the command line, set by the entry point before Init: the language override
  // (a LanguageTable code) and the platform value appended to the game's command line.
  std::optional<std::string> languageOverride;
  std::optional<std::wstring> platformValue;

  // Read-only after Init.
  EndpointOverrides endpointOverrides;
  std::string gid;

  std::atomic<bool> firstRun{false};
  std::atomic<bool> closeChoicePending{false};
  std::atomic<bool> languageChanged{false};

  // UI thread (filled by the channel configuration).
  std::map<std::string, std::wstring> titles;
  std::map<std::string, std::string> links;
  // UI thread: opens the URL `text`, or with byKey the URL of that key in `links`, in the
  // user's browser. Nothing happens without a main window, for an empty text or an unknown key.
  void OpenLink(const std::string& text, bool byKey);
  std::vector<JumpLink> jumpLinks;
  // The main window's posters and news; nothing fills them in this build.
  std::vector<PosterEntry> posters;
  std::vector<NewsGroup> news;

  // Worker.
  std::string localIp;
  // Worker: a copy of localIp, looked up first while it is empty.
  std::string GetLocalIp();

  TelemetryReporter telemetry;

 private:
  LauncherContext();
  ~LauncherContext();

  // Writes or deletes the autostart value; the setting's resulting state.
  bool SetAutostart(bool on);
  TelemetryInputs GatherTelemetryInputs();

  std::atomic<HWND> mainWindow{nullptr};        // written on the UI thread only
  DialogPresenter* dialogPresenter_ = nullptr;  // UI thread only

  mutable base::CriticalSection lock;  // guards the four members below; no other lock inside
  EnvConfig envConfig;
  DownloadLog downloadLog;
  std::vector<HWND> gameWindows;
  std::string displayGameVersion;

  std::unique_ptr<ContextDownloadHost> downloadHost;  // worker; made by StartWorker
};
