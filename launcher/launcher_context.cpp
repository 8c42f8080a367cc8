/*
 * Holds the launcher's process-wide state and serves as the update engine's host. Init loads
 * settings, statistics and overrides from the save folder, StartWorker then sets up the download
 * engine and the versions, and StopWorker takes the engine down. Settings, statistics, game
 * windows and the display version are shared between threads: they are copied in and out under one
 * lock, and their files are read and written outside it. Work for another thread travels as a task
 * through the ThreadRegistry. Telemetry pulls a snapshot of this state through a callback given in
 * the constructor.
 */
#include "launcher/launcher_context.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "base/device_id.h"
#include "base/file_util.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/json_helpers.h"
#include "base/launcher_dirs.h"
#include "base/network_interfaces.h"
#include "base/path_text.h"
#include "base/path_util.h"
#include "base/process_launcher.h"
#include "base/string_util.h"
#include "base/thread_registry.h"
#include "base/version_texts.h"
#include "launcher/channel_config.h"
#include "launcher/context_download_host.h"
#include "launcher/game_instance_probe.h"
#include "launcher/language_table.h"
#include "launcher/registry_util.h"
#include "launcher/self_update_restart.h"
#include "launcher/skin_host.h"
#include "launcher/utc_clock.h"
#include "platform/locale.h"
#include "platform/locale_info.h"
#include "platform/registry.h"
#include "platform/shell_execute.h"
#include "platform/windows.h"
#include "update/download_manager.h"
#include "update/game_folder.h"
#include "update/predownload_state.h"
#include "update/state.h"

namespace {

constexpr const wchar_t* kRunKey32 =
    L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kRunKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kAutostartValue = L"TAVLauncher";
constexpr const wchar_t* kGameProgram = L"ORYX.exe";

std::wstring SavePath(const wchar_t* name) { return std::wstring(GetSaveDirW()) + L"\\" + name; }

std::string ToUtf8(const std::wstring& text) {
  return ui::StringUtil::WideToMbcs(text, ui::StringUtil::kCodePageUtf8);
}

// A file of the save folder that holds a JSON object; false when it is missing, empty, not
// JSON or not an object.
bool ReadJsonObjectFile(const std::wstring& path, Json::Value& root) {
  // The checks run in this order and stop at the first failure, so callers read members from a
  // real object; jsoncpp does not allow named access on an array or a number.
  std::string text;
  std::string error;
  return ReadTextFileW(path, text) && ParseJson(text, root, error) && root.isObject();
}

// The LanguageTable index for a user locale; 0 (English) for every identifier not listed.
int LanguageIndexForLcid(LCID lcid) {
  // A row lists the locale ids that share one language: 3079 is found in the row for 15, which
  // LanguageTable turns into "de". The indexes must keep in step with that table.
  struct Row {
    int index;
    std::initializer_list<LCID> lcids;
  };
  static const Row kRows[] = {
      {1, {2052, 133124}},
      {2, {1041}},
      {3, {1042}},
      {4, {1028, 3076, 4100, 5124, 197636}},
      {5, {1066}},
      {6, {1036}},
      {7, {1057}},
      {8, {1040, 2064}},
      {9, {1034,  2058,  3082,  4106,  5130,  6154,  7178,  8202,  9226,  10250,
           11274, 12298, 13322, 14346, 15370, 16394, 17418, 18442, 19466, 20490}},
      {10, {1055}},
      {11, {1054}},
      {12, {1046, 2070}},
      {13, {2049, 3073, 4097, 5121, 6145, 11265, 12289, 13313, 14337, 15361}},
      {14, {1049}},
      {15, {1031, 2055, 3079, 4103, 5127, 66567}},
      {16, {1045}},
      {17, {1086, 2110}},
  };
  for (const Row& row : kRows) {
    if (std::find(row.lcids.begin(), row.lcids.end(), lcid) != row.lcids.end()) return row.index;
  }
  return 0;
}

// GetModuleFileNameW returns 0 on failure, which gives an empty path; a path longer than the
// buffer comes back cut to its size.
std::wstring ModulePath() {
  std::wstring path(4096, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(std::min<size_t>(length, path.size()));
  return path;
}

std::wstring ModuleFolder() {
  std::wstring folder, name;
  return SplitPathW(ModulePath(), folder, name) ? NormalizeDirPathW(folder, false) : L".";
}

// Opening the file tests more than its existence: a file that this user may not read counts as
// absent.
bool FileOpensForReading(const std::wstring& path) {
  std::ifstream file(FsPath(NarrowPath(path)), std::ios::binary);
  return file.is_open();
}

// The system default locale's country code in UTF-8; none when the locale gives none.
std::optional<std::string> SystemCountry() {
  wchar_t country[260] = {};
  if (GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_SISO3166CTRYNAME, country, 260) == 0) {
    return std::nullopt;
  }
  return ToUtf8(country);
}

}  // namespace

LauncherContext& LauncherContext::GetInstance() {
  static LauncherContext instance;
  return instance;
}

// Telemetry gets two callbacks here: one posts its tasks to the worker thread, the other collects
// its inputs. Installing the context as update host lets the update engine reach it; the
// destructor takes that back, so no dangling pointer stays behind.
LauncherContext::LauncherContext()
    : telemetry(
          [](std::function<void()> task) {
            return base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, std::move(task));
          },
          [this] { return GatherTelemetryInputs(); }, DownloadManager::GetInstance()) {
  UpdateHost::Install(this);
}

LauncherContext::~LauncherContext() { UpdateHost::Install(nullptr); }

// --- Life cycle -------------------------------------------------------------------------------

bool LauncherContext::Init() {
  if (!IsDirectoryA(GetSaveDirA())) CreateDirectoryChainA(GetSaveDirA());
  firstRun = false;
  closeChoicePending = false;
  // Settings that cannot be loaded mark a first run: the language comes from the user's locale,
  // and the game folder is the launcher's own when ORYX.exe is readable there, else the default
  // path. The result is saved at once, so the next start has a file to load.
  if (!LoadEnvConfig()) {
    firstRun = true;
    closeChoicePending = true;
    EnvConfig config = GetEnvConfig();
    config.languageType = LanguageIndexForLcid(GetUserDefaultLCID());
    const std::wstring moduleFolder = ModuleFolder();
    config.gamePath = FileOpensForReading(moduleFolder + L"\\" + kGameProgram)
                          ? moduleFolder
                          : std::wstring(GetDefaultGamePath());
    SetEnvConfig(config);
    SaveEnvConfig();
  }
  if (!LoadDownloadLog()) {
    SetDownloadLog(DownloadLog());
    SaveDownloadLog();
  }
  // Comes after the settings because its second place to look is the game folder.
  LoadGid();
  {
    base::ScopedCriticalSection guard(&lock);
    if (envConfig.gamePath.empty()) envConfig.gamePath = GetDefaultGamePath();
    if (languageOverride) {
      const int index = LanguageTable::IndexOf(*languageOverride);
      if (index >= 0) envConfig.languageType = index;
    }
    // This build always starts in Simplified Chinese; the saved file keeps the user's choice.
    envConfig.languageType = 1;
    // The code has to follow the index, since the channel configuration and telemetry read the
    // code: index 1 gives "zh_CN".
    envConfig.languageCode = LanguageTable::CodeOf(1);
  }
  SkinHost* skin = SkinHost::Installed();
  if (skin) skin->SetChannelCode(L"CN");
  LoadEndpointOverrides();
  // The steps above have already taken effect when this returns false, whether for want of a skin
  // host or of its fonts.
  return skin && skin->InstallFonts();
}

void LauncherContext::StartWorker() {
  // Created before Init because the manager receives it as a raw pointer; a non-null downloadHost
  // also tells other methods that the engine was set up.
  downloadHost = std::make_unique<ContextDownloadHost>(*this);
  DownloadSettings settings;
  settings.saveFolder = GetSaveDirA();
  DownloadManager::GetInstance().Init(downloadHost.get(), settings);

  launcherExeUpdated = false;
  cefUpdated = false;
  fontsUpdated = false;
  updateOfferPending = true;
  resourcesUpdated = 0;
  languageChanged = false;
  launchAfterUpdate = false;

  versionMaps.CreateStandardKeys();

  preDownloadVersions.clear();
  ListSubfolderNames(GetPreDownloadDirA(), preDownloadVersions);

  launcherVersion = LoadLauncherVersion();
  LoadGameVersion();
}

// The engine is shut down before the states are dropped, and Shutdown is skipped when StartWorker
// never ran.
void LauncherContext::StopWorker() {
  if (downloadHost) DownloadManager::GetInstance().Shutdown();
  SetState(nullptr);  // the current state leaves and is deleted: no state outlives the worker
  // The pre-download's transfers are gone with the engine: it is deleted without its exit.
  preDownloadState.reset();
  // The store keeps its keys for the life of the process; their maps are emptied.
  versionMaps.CreateStandardKeys();
}

void LauncherContext::SetMainWindow(HWND window) {
  if (window != nullptr) {
    mainWindow = window;
    SetPropW(window, kLauncherWindowProperty, window);
    return;
  }
  // A null window means the main window is going away: the exchange clears the handle and fetches
  // the old one in a single step, so its property can still be removed.
  const HWND previous = mainWindow.exchange(nullptr);
  if (previous != nullptr) RemovePropW(previous, kLauncherWindowProperty);
}

// --- Posting and sending ----------------------------------------------------------------------

void LauncherContext::PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) {
  // The handle is read when the task runs, not when it is posted, so a main window cleared by then
  // receives nothing. SendMessageW runs on the UI thread and returns after the window has handled
  // the message.
  base::ThreadRegistry::Instance().PostTask(base::kThreadUI, [this, message, wParam, lParam] {
    const HWND window = mainWindow.load();
    if (window != nullptr) SendMessageW(window, message, wParam, lParam);
  });
}

void LauncherContext::PostToGameWindows(UINT message, WPARAM wParam, LPARAM lParam) {
  base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, [this, message, wParam, lParam] {
    // Registered windows are preferred; the search by class name runs when none was registered,
    // and finds a single window. PostMessageW does not wait, so a busy game cannot hold up the
    // worker.
    const std::vector<HWND> windows = GetGameWindows();
    if (windows.empty()) {
      const HWND game = FindWindowW(kGameWindowClass, nullptr);
      if (game != nullptr) PostMessageW(game, message, wParam, lParam);
      return;
    }
    for (HWND window : windows) {
      if (IsWindow(window)) PostMessageW(window, message, wParam, lParam);
    }
  });
}

// Accepts a window by its class and keeps each handle once. False means the handle is dead or of
// another class, and the list is then unchanged.
bool LauncherContext::RegisterGameWindow(HWND window) {
  wchar_t className[64] = {};
  if (!IsWindow(window) || GetClassNameW(window, className, 64) == 0 ||
      std::wstring(className) != kGameWindowClass) {
    return false;
  }
  // Liveness is asked outside the lock: a window of another process means a round trip.
  std::vector<HWND> gone;
  for (HWND known : GetGameWindows()) {
    if (!IsWindow(known)) gone.push_back(known);
  }
  base::ScopedCriticalSection guard(&lock);
  if (std::find(gameWindows.begin(), gameWindows.end(), window) == gameWindows.end()) {
    gameWindows.push_back(window);
  }
  // The handles found dead above are the ones removed, so a window that another thread registered
  // in between stays.
  std::erase_if(gameWindows, [&gone](HWND known) {
    return std::find(gone.begin(), gone.end(), known) != gone.end();
  });
  return true;
}

std::vector<HWND> LauncherContext::GetGameWindows() const {
  base::ScopedCriticalSection guard(&lock);
  return gameWindows;
}

// --- Update control ---------------------------------------------------------------------------

void LauncherContext::TogglePauseDownloads() {
  base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, [this] {
    if (!downloadHost) return;  // the transfer engine was never set up
    DownloadManager& downloads = DownloadManager::GetInstance();
    // The choice is made on the worker thread when the task runs, so a second quick request sees
    // the effect of the first.
    if (downloads.paused) {
      downloads.ResumeAll();
    } else {
      downloads.PauseAll();
    }
  });
}

// --- Game -------------------------------------------------------------------------------------

bool LauncherContext::ActivateGameWindow() {
  const std::vector<HWND> windows = GetGameWindows();
  HWND game = nullptr;
  // The class search is used when the list is empty; with registered windows that are all dead the
  // result is false.
  if (windows.empty()) {
    game = FindWindowW(kGameWindowClass, nullptr);
  } else {
    const auto live = std::find_if(windows.begin(), windows.end(), IsWindow);
    if (live != windows.end()) game = *live;
  }
  if (game == nullptr) return false;
  ShowWindow(game, SW_SHOWNORMAL);
  SetForegroundWindow(game);
  return true;
}

void LauncherContext::LaunchGame(const std::string& argument) {
  const std::wstring folder = GetEnvConfig().gamePath;
  // An empty argument is replaced by the word "empty", so the platform value does not slide into
  // first place: platform p1 alone gives "empty p1".
  std::wstring arguments =
      argument.empty() ? L"empty"
                       : ui::StringUtil::MbcsToWide(argument, ui::StringUtil::kCodePageUtf8);
  if (platformValue) arguments += L" " + *platformValue;
  const std::wstring program = folder + L"\\" + kGameProgram;
  // A downloaded file carries no execute permission: the game's program, which the pass that
  // just ended checked against its map, is made runnable for its owner.
  std::error_code ignored;
  // The error_code overload does not throw; when the change fails the launch is still tried.
  std::filesystem::permissions(FsPath(NarrowPath(program)), std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add, ignored);
  StartProcess(program, arguments, folder);
  telemetry.ReportLauncherEvent("rungame", "", "", "", "pre_install", false);
}

// --- Links ------------------------------------------------------------------------------------

void LauncherContext::OpenLink(const std::string& text, bool byKey) {
  const HWND window = mainWindow.load();
  if (window == nullptr || text.empty()) return;
  std::string url = text;
  // With byKey the text is a key of the link map that the channel configuration fills, and an
  // unknown key opens nothing; otherwise the text is itself the address.
  if (byKey) {
    const auto link = links.find(text);
    if (link == links.end()) return;
    url = link->second;
  }
  ShellExecuteA(window, "open", url.c_str(), nullptr, nullptr, SW_SHOW);
}

// --- Settings, statistics, overrides ----------------------------------------------------------

bool LauncherContext::LoadEnvConfig() {
  Json::Value root;
  // The file is read before the lock is taken, so other threads do not wait for the disk. On
  // failure the settings in memory stay as they are.
  if (!ReadJsonObjectFile(SavePath(L"EnvConfig.json"), root)) return false;
  base::ScopedCriticalSection guard(&lock);
  envConfig.ReadFrom(root);
  return true;
}

void LauncherContext::SaveEnvConfig() {
  WriteJsonFile(NarrowPath(SavePath(L"EnvConfig.json")), GetEnvConfig().ToJson());
}

bool LauncherContext::LoadDownloadLog() {
  Json::Value root;
  if (!ReadJsonObjectFile(SavePath(L"Log.json"), root)) return false;
  base::ScopedCriticalSection guard(&lock);
  downloadLog.ReadFrom(root);
  return true;
}

void LauncherContext::SaveDownloadLog() {
  WriteJsonFile(NarrowPath(SavePath(L"Log.json")), GetDownloadLog().ToJson());
}

void LauncherContext::LoadEndpointOverrides() {
  Json::Value root;
  if (ReadJsonObjectFile(SavePath(L"setting.json"), root)) endpointOverrides.ReadFrom(root);
}

void LauncherContext::LoadGid() {
  gid.clear();
  // The save folder's file wins; the game folder's is read when the first cannot be.
  if (ReadTextFileW(SavePath(L"gid.txt"), gid)) return;
  ReadTextFileW(GetEnvConfig().gamePath + L"\\save\\gid.txt", gid);
}

// The result becomes the stored setting in ApplySettings: switching on gives true unless the
// registry call reports a negative value, switching off gives false.
bool LauncherContext::SetAutostart(bool on) {
  if (on) {
    // The quotes keep a path with spaces in one piece when Windows runs the value at logon.
    const std::wstring command = L"\"" + ModulePath() + L"\"";
    return SetRegistryStringIfChanged(kRunKey32, kRunKey, kAutostartValue, command) >= 0;
  }
  HKEY key = nullptr;
  // The WOW6432Node key is tried first, the plain one when that cannot be opened; at most one
  // handle is open afterwards.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey32, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS ||
      RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
    RegDeleteValueW(key, kAutostartValue);
    RegCloseKey(key);
  }
  return false;
}

// Compares the edited settings with a copy of the current ones field by field and takes over what
// differs. The flags and texts gathered on the way decide which follow-up work runs; with no
// difference nothing is saved or reported.
void LauncherContext::ApplySettings(const EnvConfig& edited) {
  EnvConfig config = GetEnvConfig();
  bool changed = false;
  bool languageChange = false;
  bool downloadLimitChange = false;
  bool preDownloadLimitChange = false;
  std::string autostartText;
  std::string closeText;

  if (edited.languageType != config.languageType) {
    config.languageType = edited.languageType;
    // The code is derived from the new index; the one in edited is ignored.
    config.languageCode = LanguageTable::CodeOf(edited.languageType);
    languageChange = changed = true;
  }
  if (edited.gamePath != config.gamePath) {
    config.gamePath = edited.gamePath;
    changed = true;
  }
  if (edited.closeToHide != config.closeToHide) {
    config.closeToHide = edited.closeToHide;
    closeText = config.closeToHide ? "1" : "2";
    changed = true;
  }
  if (edited.downloadSpeed != config.downloadSpeed ||
      edited.downloadLimit != config.downloadLimit) {
    config.downloadSpeed = edited.downloadSpeed;
    config.downloadLimit = edited.downloadLimit;
    downloadLimitChange = changed = true;
  }
  if (edited.predlcSpeed != config.predlcSpeed || edited.predlcLimit != config.predlcLimit) {
    config.predlcSpeed = edited.predlcSpeed;
    config.predlcLimit = edited.predlcLimit;
    preDownloadLimitChange = changed = true;
  }
  if (edited.automaticStart != config.automaticStart) {
    // The setting takes the outcome, not the wish: if switching on fails, false is stored and "0"
    // is reported.
    config.automaticStart = SetAutostart(edited.automaticStart);
    autostartText = config.automaticStart ? "1" : "0";
    changed = true;
  }
  if (!changed) return;

  // The speed tasks below carry just the mode, so the new limits have to be in the shared settings
  // before a task runs.
  SetEnvConfig(config);
  SaveEnvConfig();
  for (int mode : {0, 1}) {
    if ((mode == 0 && !downloadLimitChange) || (mode == 1 && !preDownloadLimitChange)) continue;
    base::ThreadRegistry::Instance().PostTask(base::kThreadWorker, [this, mode] {
      if (downloadHost) DownloadManager::GetInstance().ApplySpeedLimit(mode);
    });
  }
  if (languageChange) languageChanged = true;
  telemetry.ReportSettingEvent(autostartText, closeText,
                               config.downloadLimit ? config.downloadSpeed : 0,
                               config.predlcLimit ? config.predlcSpeed : 0);
}

bool LauncherContext::IsGameInstalled(const std::wstring& folder) {
  const std::wstring base = folder.empty() ? GetEnvConfig().gamePath : folder;
  return FileOpensForReading(base + L"\\" + kGameProgram);
}

bool LauncherContext::LoadChannelConfig() {
  return ChannelConfig(titles, links, jumpLinks).Load(GetEnvConfig().languageCode);
}

EnvConfig LauncherContext::GetEnvConfig() const {
  base::ScopedCriticalSection guard(&lock);
  return envConfig;
}

void LauncherContext::SetEnvConfig(const EnvConfig& config) {
  base::ScopedCriticalSection guard(&lock);
  envConfig = config;
}

DownloadLog LauncherContext::GetDownloadLog() const {
  base::ScopedCriticalSection guard(&lock);
  return downloadLog;
}

void LauncherContext::SetDownloadLog(const DownloadLog& log) {
  base::ScopedCriticalSection guard(&lock);
  downloadLog = log;
}

std::string LauncherContext::GetDisplayGameVersion() const {
  base::ScopedCriticalSection guard(&lock);
  return displayGameVersion;
}

// --- Versions ---------------------------------------------------------------------------------

void LauncherContext::LoadGameVersion() {
  localGameVersion = GameFolder(ToUtf8(GetEnvConfig().gamePath)).ReadGameVersion();
  // The target starts equal to the installed version. The display text is formatted before the
  // lock, which covers the assignment alone; an empty version gives an empty text.
  targetGameVersion = localGameVersion;
  PublishGameVersionChange();
  const std::string display =
      localGameVersion.empty() ? std::string() : FormatDisplayVersion(localGameVersion);
  base::ScopedCriticalSection guard(&lock);
  displayGameVersion = display;
}

// --- The rest of the update engine's host ----------------------------------------------------

std::wstring LauncherContext::GetGamePath() const { return GetEnvConfig().gamePath; }

UpdateHost::ServerOverrides LauncherContext::GetServerOverrides() const {
  return ServerOverrides{endpointOverrides.GateKey, endpointOverrides.QaGate,
                         endpointOverrides.RefreshInterval, endpointOverrides.UpdateInterval};
}

bool LauncherContext::IsFirstInstall() const { return GetDownloadLog().firstInstall; }

void LauncherContext::ResetDownloadCounters() {
  base::ScopedCriticalSection guard(&lock);
  downloadLog.downloadSize = downloadLog.downloadSpeed = downloadLog.downloadTime = 0;
}

void LauncherContext::EndFirstInstall() {
  {
    // The inner block ends the lock before the file is written. The early return means that
    // repeated calls write nothing: the log is saved when the flag changes.
    base::ScopedCriticalSection guard(&lock);
    if (!downloadLog.firstInstall) return;
    downloadLog.firstInstall = false;
  }
  SaveDownloadLog();
}

void LauncherContext::RestartForSelfUpdate(bool replaceExecutable) {
  ::RestartForSelfUpdate(kLauncherExePath, replaceExecutable);
}

void LauncherContext::ReportUpdateError(const std::string& message, bool isLanguageId) {
  SkinHost* skin = SkinHost::Installed();
  // Without a skin host a language id cannot be looked up and is reported as it stands.
  const std::string text = isLanguageId && skin ? skin->GetLanguageText(message) : message;
  telemetry.ReportLauncherEvent(text, "", "", "exception", "", true);
}

// --- Telemetry --------------------------------------------------------------------------------

std::string LauncherContext::GetLocalIp() {
  // A found address is kept for later calls; an empty result is not taken as final, so the next
  // call searches again.
  if (localIp.empty()) localIp = FindLocalIpv4Address();
  return localIp;
}

TelemetryInputs LauncherContext::GatherTelemetryInputs() {
  TelemetryInputs inputs;
  GetUtcDateTime(inputs.utcDate, inputs.utcTime);
  inputs.unixSeconds = static_cast<int64_t>(std::time(nullptr));
  inputs.deviceId = GetDeviceId();
  inputs.machineGuid = RegQueryString(L"SOFTWARE\\Microsoft\\Cryptography\\", L"MachineGuid");
  inputs.gid = gid;
  inputs.localGameVersion = localGameVersion;
  inputs.targetGameVersion = targetGameVersion;
  inputs.remoteVersion = remoteVersion;
  inputs.preDownloadVersion = preDownloadVersion;
  const EnvConfig config = GetEnvConfig();
  inputs.languageCode = config.languageCode;
  inputs.gamePath = ToUtf8(config.gamePath);
  inputs.downloadSpeed = config.downloadSpeed;
  inputs.launcherDir = ToUtf8(base::GetCurrentModuleDirectory());
  inputs.localIp = GetLocalIp();
  if (SkinHost* skin = SkinHost::Installed()) inputs.systemLanguage = ToUtf8(skin->GetLanguage());
  inputs.productName =
      RegQueryString(L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\", L"ProductName");
  inputs.cpuName = GetCpuName();
  inputs.systemVersion = GetSystemVersionText();
  inputs.country = SystemCountry();
  uint64_t total = 0;
  uint64_t free = 0;
  // freeBytes is set when the query for the game folder's disk succeeds and otherwise keeps its
  // default.
  if (GetDiskSpaceW(config.gamePath, total, free)) inputs.freeBytes = static_cast<int64_t>(free);
  // Passed as a function so the mutex is probed when it is called, not while the inputs are
  // gathered.
  inputs.isGameRunning = [] { return IsNamedMutexHeld(kGameInstanceMutexName); };
  return inputs;
}
