/*
 * Runs the launcher's resting state: Enter resets the check and may offer a launcher update or
 * start the game, and Update then fires the tick timers. The background check is a chain of
 * requests that can go from directory answer to remote version map, pre-download map and patch
 * list, and on to the choice of what the pre-download panel shows. checkStage names the awaited
 * answer; OnRequestDone clears it and calls the matching step, which either sets the next stage or
 * lets the chain end. Between answers the steps keep their data in the address lists and in
 * UpdateHost.
 */
#include "update/enter_game_state.h"

#include <algorithm>
#include <filesystem>

#include "base/file_digest.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/json_helpers.h"
#include "base/launcher_dirs.h"
#include "base/path_text.h"
#include "base/string_util.h"
#include "base/version_texts.h"
#include "platform/win_message.h"
#include "platform/win_process.h"
#include "platform/win_time.h"
#include "platform/win_window.h"
#include "update/directory_answer.h"
#include "update/directory_request_path.h"
#include "update/download_manager.h"
#include "update/game_folder.h"
#include "update/msg_box_request.h"
#include "update/pass_files.h"
#include "update/predownload_folders.h"
#include "update/state_machine.h"
#include "update/update_host.h"
#include "update/update_messages.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kMinute = 60000;
constexpr uint32_t kDefaultRefresh = 28800000;  // 8 hours
constexpr uint32_t kDefaultRecheck = 43200000;  // 12 hours
constexpr uint32_t kDefaultCheck = 1860000;     // 31 minutes

// Shared by every ready state; worker thread only. The refresh schedule runs on across ready
// states, the other two restart at each entry.
uint32_t lastRefreshTick = 0;
uint32_t lastRecheckTick = 0;
uint32_t lastCheckTick = 0;

// The main window must still be a live window of this process: a handle left behind by a
// window that has gone gets no restart.
bool IsOwnLiveWindow(HWND window) {
  DWORD process = 0;
  // Windows can reuse a handle value, so a live window is not enough: its process id must be this
  // process's too.
  return window != nullptr && IsWindow(window) && GetWindowThreadProcessId(window, &process) != 0 &&
         process == GetCurrentProcessId();
}

// Closes the main window, which ends the launcher, and starts the temporary copy that puts the
// update in place and starts the launcher again. The executable is replaced only when the
// apply left a new one.
void RestartLauncher() {
  UpdateHost& context = UpdateHost::Get();
  const HWND window = context.GetMainWindow();
  if (!IsOwnLiveWindow(window)) return;
  // Reading and clearing the flag in one step lets only one caller see true. It comes after the
  // window test, so a call that gives up there leaves the flag set.
  const bool replaceExecutable = context.launcherExeUpdated.exchange(false);
  PostMessageW(window, WM_CLOSE, 0, 0);
  context.RestartForSelfUpdate(replaceExecutable);
}

bool InRange(int minutes) { return minutes >= 1 && minutes <= 99; }

// Hands a file of the launcher's save folder over to the game's save folder; a failed copy
// leaves both as they were.
void HandOver(const std::string& name, const std::string& gameSave) {
  const std::string source = NormalizeDirPathA(GetSaveDirA(), true) + name;
  std::error_code error;
  if (!fs::is_regular_file(FsPath(source), error)) return;
  if (!fs::copy_file(FsPath(source), FsPath(gameSave + name), fs::copy_options::overwrite_existing,
                     error)) {
    return;
  }
  // Reached only after a successful copy. If the removal fails, the source stays and is copied
  // again at the next game start.
  fs::remove(FsPath(source), error);
}

}  // namespace

ReadyPeriods ReadyPeriods::From(int refreshInterval, int updateInterval) {
  ReadyPeriods periods;
  // Each setting falls back on its own. An update interval of 30 gives a re-check of 1,800,000 ms
  // and a check of 1,860,000 ms; 0 or 100 gives 43,200,000 and 1,860,000.
  periods.refresh = InRange(refreshInterval) ? refreshInterval * kMinute : kDefaultRefresh;
  periods.recheck = InRange(updateInterval) ? updateInterval * kMinute : kDefaultRecheck;
  // The check runs one minute less often than the re-check would.
  periods.check = InRange(updateInterval) ? (updateInterval + 1) * kMinute : kDefaultCheck;
  return periods;
}

uint32_t ReadyTickClock() { return GetTickCount() % 2147483647u; }

// If the clock wraps from last = 2147483000 to now = 5, the unsigned difference is 2147484301,
// above every period From can produce, so the timer fires early and is never stuck.
bool IsTimerDue(uint32_t now, uint32_t last, uint32_t period) { return now - last >= period; }

void OnLauncherUpdateConfirmed(int answer) {
  // A zero answer changes nothing here: the updated flags stay set, but the offer was already
  // marked as made when its box was posted.
  if (answer != 0) RestartLauncher();
}

void OnForcedLauncherUpdate(int) { RestartLauncher(); }

void EnterGameState::Enter(State*) {
  UpdateHost& context = UpdateHost::Get();
  context.PostToMainWindow(kRefreshVersionMessage, 0, 0);
  result = 0;
  checkStage = kCheckNone;
  dlcAddrs.clear();
  preDlcAddrs.clear();
  const UpdateHost::ServerOverrides overrides = context.GetServerOverrides();
  periods = ReadyPeriods::From(overrides.refreshInterval, overrides.updateInterval);
  lastRecheckTick = ReadyTickClock();
  // Zero makes the background check due on the first Update once the clock reads at least
  // periods.check, while the re-check above waits a full period from this entry.
  lastCheckTick = 0;
  const bool launcherUpdateWaiting =
      context.launcherExeUpdated.load() || context.cefUpdated.load() || context.fontsUpdated.load();
  if (launcherUpdateWaiting && context.updateOfferPending.load()) {
    OfferLauncherUpdate();
    return;  // no game start on this entry, even when one was asked for
  }
  if (context.launchAfterUpdate.load()) StartGame();
}

void EnterGameState::OfferLauncherUpdate() {
  UpdateHost& context = UpdateHost::Get();
  // Cleared before the box is posted, so entering the state again does not offer the same update
  // twice unless the flag is set anew.
  context.updateOfferPending.store(false);
  context.PostToMainWindow(kShowMainWindowMessage, 0, 0);
  MsgBoxRequest request;
  request.title = {true, L"STRING_UPDATE_NOTICE"};
  request.content = {true, L"STRING_UPDATE_LAUNCHER"};
  request.yesCaption = L"STRING_CONFIRM";
  // The forced box gets no second caption, and its handler ignores the answer; the other restarts
  // only on a nonzero answer.
  if (context.forceLauncherUpdate.load()) {
    request.onResult = OnForcedLauncherUpdate;
  } else {
    request.noCaption = L"STRING_CANCEL";
    request.onResult = OnLauncherUpdateConfirmed;
  }
  MsgBoxRequests::Post(std::move(request));
}

void EnterGameState::StartGame() {
  UpdateHost& context = UpdateHost::Get();
  const std::string gameFolder = PassFiles::Of(kPhaseGame).folder;
  std::string digest;
  int64_t size = 0;
  // The digest of the installed map is handed to LaunchGame below. Without a readable map the
  // start ends here, before the main window is hidden or any save file is moved.
  if (!Md5OfFile(gameFolder + "version_map.txt", digest, size)) {
    MsgBoxRequest request;
    request.title = {true, L"STRING_ERROR_NOTICE"};
    request.content = {true, L"STRING_ERROR_CHECK_GAME_FAILED"};
    request.yesCaption = L"STRING_CONFIRM";
    MsgBoxRequests::Post(std::move(request));
    return;
  }
  context.ResetDownloadCounters();
  const std::string gameSave = gameFolder + "save\\";
  // The folder must exist before the hand-over, because copy_file does not create missing parent
  // folders.
  if (!IsDirectoryA(gameSave)) CreateDirectoryChainA(gameSave);
  HandOver("gid.txt", gameSave);
  HandOver("TransToGame", gameSave);
  context.PostToMainWindow(kHideMainWindowMessage, 0, 0);
  context.LaunchGame(digest);
  context.EndFirstInstall();
}

void EnterGameState::Update() {
  UpdateHost& context = UpdateHost::Get();
  const uint32_t now = ReadyTickClock();
  if (IsTimerDue(now, lastRefreshTick, periods.refresh)) {
    lastRefreshTick = now;
    context.PostToMainWindow(kReloadNewsMessage, 0, 0);
  }
  // One check chain runs at a time. While an answer is awaited only the news refresh above goes
  // on; queued JSON and the other two timers wait.
  if (checkStage != kCheckNone) return;
  DownloadManager::GetInstance().SendQueuedJson();
  // The full re-check goes first and returns, so a background check never starts in the same call.
  if (IsTimerDue(now, lastRecheckTick, periods.recheck)) {
    lastRecheckTick = now;
    context.StartUpdate();
    return;
  }
  // Without a local version the tick is not stamped, so a check that is already due starts on the
  // first free Update after the version becomes known.
  if (IsTimerDue(now, lastCheckTick, periods.check) && !context.localGameVersion.empty()) {
    lastCheckTick = now;
    StartBackgroundCheck();
  }
}

int64_t EnterGameState::IdleMillis() const {
  if (checkStage != kCheckNone || !DownloadManager::GetInstance().jsonQueueEmpty()) return 0;
  const uint32_t now = ReadyTickClock();
  auto untilDue = [now](uint32_t last, uint32_t period) -> int64_t {
    // With last = 1,000,000, period = 1,860,000 and now = 2,000,000, 860,000 ms remain. The
    // subtraction cannot go negative, since a due timer has already given 0.
    return IsTimerDue(now, last, period) ? 0 : int64_t{period} - (now - last);
  };
  int64_t idle = std::min(untilDue(lastRefreshTick, periods.refresh),
                          untilDue(lastRecheckTick, periods.recheck));
  // Must match the condition in Update: counting a due check that Update will not start would hold
  // the result at 0.
  if (!UpdateHost::Get().localGameVersion.empty()) {
    idle = std::min(idle, untilDue(lastCheckTick, periods.check));
  }
  return idle;
}

void EnterGameState::RequestFrom(const std::vector<std::string>& urls, const std::string& path) {
  DownloadManager::GetInstance().Request(urls, path, "", OnStateRequestDone, kStateEnterGame);
}

void EnterGameState::StartBackgroundCheck() {
  // The stage is set before the request goes out, because OnRequestDone picks the handler from it.
  checkStage = kCheckDirectory;
  RequestFrom(DownloadManager::GetInstance().gateUrls, BuildDirectoryRequestPath());
}

void EnterGameState::OnRequestDone(int code, std::string, const char* data, int length,
                                   std::string) {
  const int stage = checkStage;
  // Cleared before the dispatch, since a handler may set the next stage; clearing it afterwards
  // would lose that stage. A handler that just returns thereby ends the chain.
  checkStage = kCheckNone;
  // A failure at any other stage ends this check and leaves the panel as it is; the next attempt
  // waits for the timer.
  if (code < 0) {
    // Without a patch list the pre-download size counts whole files.
    if (stage == kCheckPreDownloadPatches) OnCheckPreDownloadPatches("{}");
    return;
  }
  const std::string text = BodyText(data, length);
  switch (stage) {
    case kCheckDirectory:
      OnCheckDirectoryAnswer(text);
      break;
    case kCheckRemoteMap:
      OnCheckRemoteMap(text);
      break;
    case kCheckPreDownloadMap:
      OnCheckPreDownloadMap(text);
      break;
    case kCheckPreDownloadPatches:
      OnCheckPreDownloadPatches(text);
      break;
    default:
      break;
  }
}

void EnterGameState::OnCheckDirectoryAnswer(const std::string& text) {
  std::string errors;
  // Both lists are filled from this one answer: dlcAddrs is used now, preDlcAddrs only after the
  // remote map has arrived.
  if (!ParseDirectoryAnswer(text, dlcAddrs, preDlcAddrs, errors)) return;
  DownloadManager& downloads = DownloadManager::GetInstance();
  downloads.SetDlcBaseUrls(dlcAddrs);
  checkStage = kCheckRemoteMap;
  // Running transfers (a pre-download's) hold their own copies of their server lists, so
  // setting the lists here does not redirect them.
  RequestFrom(downloads.dlcUrls, "version_map.txt");
}

void EnterGameState::OnCheckRemoteMap(const std::string& text) {
  Json::Value root;
  Json::Value version;
  Json::Value md5;
  std::string error;
  std::string versionText;
  if (!ParseJson(text, root, error) || !FindJsonMember(root, "version", version) ||
      !version.isObject()) {
    return;
  }
  md5 = version.get("md5", Json::Value());
  // The version text is taken from the "md5" member. A missing, null, empty, array or object value
  // stops here, before targetGameVersion is overwritten.
  if (md5.isArray() || md5.isObject() || (!md5.isNull() && !JsonValueToText(md5, versionText)) ||
      versionText.empty()) {
    return;
  }
  UpdateHost& context = UpdateHost::Get();
  context.targetGameVersion = versionText;
  context.PublishGameVersionChange();
  if (context.gameVersionChanged.load()) {
    context.PostToMainWindow(kGameButtonMessage, 0, 0);
  }
  // With a pre-download state present or the paused flag set, the steps below must not switch the
  // server lists or change the panel.
  if (context.preDownloadState != nullptr || context.preDownloadPaused.load()) return;
  // A result of zero or less clears the panel but does not end the check, so a later step can
  // still make an offer.
  if (!context.preDownloadVersions.empty() &&
      PreDownloadFolders(GetPreDownloadDirA())
              .PrunePreDownloadFolders(context.localGameVersion, context.preDownloadVersions) <=
          0) {
    context.PostToMainWindow(kPreDownloadPageMessage, kPreDownloadPageNone, 0);
  }
  if (preDlcAddrs.empty()) {
    context.PostToMainWindow(kPreDownloadPageMessage, kPreDownloadPageNone, 0);
    return;
  }
  DownloadManager& downloads = DownloadManager::GetInstance();
  // The path is the same as for the current version's map; only the base URLs tell the two
  // requests apart, so they are switched before dlcUrls is read.
  downloads.SetDlcBaseUrls(preDlcAddrs);
  checkStage = kCheckPreDownloadMap;
  RequestFrom(downloads.dlcUrls, "version_map.txt");
}

void EnterGameState::OnCheckPreDownloadMap(const std::string& text) {
  UpdateHost& context = UpdateHost::Get();
  VersionMap& remote = context.versionMaps.Get(kRemotePreDownloadVersion);
  std::string errors;
  if (!ParseVersionMap(text, remote, errors)) return;
  const std::string version = GetMapVersion(remote);
  if (version.empty()) return;
  context.preDownloadVersion = version;
  if (CompareVersions(version, context.localGameVersion, context.targetGameVersion) !=
      kVersionNewer) {
    context.PostToMainWindow(kPreDownloadPageMessage, kPreDownloadPageNone, 0);
    return;
  }
  // Without patches the list is not fetched, and FinishPreDownloadCheck ignores whatever the patch
  // map holds.
  if (context.patchOption <= 0) {
    FinishPreDownloadCheck();
    return;
  }
  const std::string path = BuildPatchPath("patch_list.txt");
  if (path.empty()) {
    OnCheckPreDownloadPatches("{}");
    return;
  }
  DownloadManager& downloads = DownloadManager::GetInstance();
  // Set again so that this request goes to the pre-download servers even if the lists have changed
  // since the map was requested.
  downloads.SetDlcBaseUrls(preDlcAddrs);
  checkStage = kCheckPreDownloadPatches;
  RequestFrom(downloads.dlcUrls, path);
}

void EnterGameState::OnCheckPreDownloadPatches(const std::string& text) {
  std::string errors;
  // An unusable list leaves the patch map empty: the size then counts whole files.
  (void)ParseVersionMap(text, UpdateHost::Get().versionMaps.Get(kPreDownloadPatchVersion), errors);
  FinishPreDownloadCheck();
}

void EnterGameState::FinishPreDownloadCheck() {
  UpdateHost& context = UpdateHost::Get();
  const int known =
      PreDownloadFolders(GetPreDownloadDirA())
          .CheckPreDownloadMap(context.preDownloadVersion, context.preDownloadVersions,
                               context.versionMaps.Get(kLocalPreDownloadVersion));
  // Zero shows the panel as finished, a negative result clears it, and only a positive one goes on
  // to start or offer a download.
  if (known <= 0) {
    context.PostToMainWindow(kPreDownloadPageMessage,
                             known == 0 ? kPreDownloadPageFinished : kPreDownloadPageNone, 0);
    return;
  }
  // A pre-download already asked for starts at once, without working out a size to offer.
  if (context.preDownloadWanted.load()) {
    context.StartPreDownload();
    return;
  }
  VersionMap& local = context.versionMaps.Get(kLocalGameVersion);
  std::string errors;
  if (!GameFolder(PassFiles::Of(kPhaseGame).folder).LoadLocalGameMap(local, errors)) {
    context.PostToMainWindow(kPreDownloadPageMessage, kPreDownloadPageNone, 0);
    return;
  }
  VersionMap& update = context.versionMaps.ResetVersionMap(kUpdatePreDownloadVersion);
  std::vector<std::string> localOnly;
  DiffVersionMaps(local, context.versionMaps.Get(kRemotePreDownloadVersion), update, localOnly);
  if (update.empty()) {
    context.PostToMainWindow(kPreDownloadPageMessage, kPreDownloadPageFinished, 0);
    return;
  }
  const VersionMap& patches = context.versionMaps.Get(kPreDownloadPatchVersion);
  const bool usePatches = context.patchOption > 0 && !patches.empty();
  int64_t total = 0;
  for (const auto& [path, entry] : update) {
    const auto patch = usePatches ? patches.find(path) : patches.end();
    // A patched file counts with its patch size. A 500-byte file with a 40-byte patch and a
    // 300-byte file without one give 340, or 800 when patches are not used.
    total += patch != patches.end() ? patch->second.size : entry.size;
  }
  // The size and the unfinished flag are stored before the offer is posted, so whoever handles the
  // message finds both values set.
  context.preDownloadSize.store(total);
  context.preDownloadUnfinished.store(PreDownloadFolders(GetPreDownloadDirA())
                                          .HasUnfinishedPreDownload(context.preDownloadVersion));
  context.PostToMainWindow(kPreDownloadPageMessage, kPreDownloadPageOffer, 0);
}
