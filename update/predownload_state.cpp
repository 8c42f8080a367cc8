/*
 * Runs the pre-download as a small machine driven by two values: stage says which action is due,
 * and result says whether to run it, wait or handle a failure. Update starts an action and sets
 * result to 0; the callback that brings the answer sets the next stage and a positive result,
 * which the next Update picks up. The normal path goes from the directory request to the remote
 * map, an optional patch list, the downloads and the finish. The version maps, the chosen version
 * and the wanted flag live in UpdateHost, where the steps share them.
 */
#include "update/predownload_state.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/file_util.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/launcher_dirs.h"
#include "base/path_text.h"
#include "base/relative_path.h"
#include "base/version_texts.h"
#include "platform/win_time.h"
#include "update/directory_answer.h"
#include "update/directory_request_path.h"
#include "update/download_manager.h"
#include "update/game_folder.h"
#include "update/game_window_messages.h"
#include "update/pass_files.h"
#include "update/predownload_control.h"
#include "update/update_host.h"
#include "update/update_messages.h"

namespace {

constexpr const char* kTmpMapName = "tmp_predownload_version_map.txt";
constexpr const char* kFinishedMapName = "predownload_version_map.txt";

// The panel pages of message 2326 and the stages reported to the game (message 2527).
constexpr WPARAM kPageNone = 0;
constexpr WPARAM kPageOffer = 1;
constexpr WPARAM kPageDownloading = 2;
constexpr WPARAM kPageFinished = 3;
constexpr LPARAM kGameStageDownloading = 3;
constexpr LPARAM kGameStageFinished = 4;

// Every failed request is reported with the failure stage's number, whatever stage failed.
const std::string kRequestFailedPrefix =
    "PreDlc Request:" + std::to_string(kPreStageFailed) + " Failed:";

// The language-string id of a remote version that is not the next one; null for a rank
// without one.
const char* VersionCheckTextId(VersionRank rank) {
  switch (rank) {
    case kVersionBelowBound:
      return "STRING_ERROR_DLC_OUTDATED";
    case kVersionNotNewer:
      return "STRING_ERROR_DLC_LAST";
    case kVersionAboveBound:
      return "STRING_ERROR_DLC_FIRST";
    default:
      return nullptr;
  }
}

// The error box's answer, on the UI thread: the machine that waits for it is stopped.
void OnPreDownloadErrorClosed(bool) { UpdateHost::Get().StopPreDownload(false); }

void PostPage(WPARAM page, LPARAM extra) {
  UpdateHost::Get().PostToMainWindow(kPreDownloadPageMessage, page, extra);
}

}  // namespace

// Reads the version from the context, so OnRemoteMap must have stored preDownloadVersion before a
// caller runs.
std::string PreDownloadState::VersionFolder() {
  const std::string& version = UpdateHost::Get().preDownloadVersion;
  return NormalizeDirPathA(NormalizeDirPathA(GetPreDownloadDirA(), true) + version, true);
}

void PreDownloadState::Enter(State*) {
  phase = kPhaseGame;
  if (!IsDirectoryA(GetPreDownloadDirA())) CreateDirectoryChainA(GetPreDownloadDirA());
  hasDifferences = false;
  stage = kPreStageDirectory;
  // A positive result makes the first Update send the directory request; Enter itself sends
  // nothing.
  result = kPreStageDirectory;
  PostPage(kPageDownloading, 0);
}

void PreDownloadState::Update() {
  if (result == 0) {
    // Result stays 0 while files are downloading, so completion is noticed here by polling
    // pendingCount and not by a callback.
    if (stage == kPreStageDownloading) WatchDownloads();
    return;
  }
  if (result < 0) {
    // EndFailed moves the stage to ended but leaves result negative, so it runs once and later
    // ticks do nothing while the error box is open.
    if (stage == kPreStageFailed) EndFailed();
    return;
  }
  switch (stage) {
    case kPreStageDirectory:
      // Cleared before the request goes out: later ticks then wait instead of sending it again,
      // and the answer's own result is not overwritten.
      result = 0;
      RequestFromServers(true, BuildDirectoryRequestPath());
      break;
    case kPreStageRemoteMap:
      result = 0;
      RequestFromServers(false, "version_map.txt");
      break;
    case kPreStagePatchList: {
      result = 0;
      const std::string path = BuildPatchPath("patch_list.txt");
      if (path.empty()) {
        // No version to patch from: whole files.
        stage = result = kPreStageDownloading;
        break;
      }
      RequestFromServers(false, path);
      break;
    }
    case kPreStageDownloading:
      QueueDownloads();
      break;
    case kPreStageFinishing:
      Finish();
      break;
    default:
      break;
  }
}

void PreDownloadState::RequestFromServers(bool gate, const std::string& path) {
  DownloadManager& downloads = DownloadManager::GetInstance();
  // The gate servers answer the directory request; the map and the patch list come from the
  // servers which that answer named.
  downloads.Request(gate ? downloads.gateUrls : servers, path, "", OnPreDownloadRequestDone,
                    kStatePreDownload);
}

void PreDownloadState::OnRequestDone(int code, std::string url, const char* data, int length,
                                     std::string error) {
  // Failure is the default; a handler that succeeds replaces it with the next stage's number.
  result = -1;
  if (code < 0) {
    if (stage == kPreStagePatchList) {
      stage = result = kPreStageDownloading;  // a missing patch list means whole files
      return;
    }
    Fail(code, kRequestFailedPrefix + error, std::move(url));
    return;
  }
  const std::string text = data && length > 0 ? std::string(data, static_cast<size_t>(length)) : "";
  switch (stage) {
    case kPreStageDirectory:
      OnDirectoryAnswer(text);
      break;
    case kPreStageRemoteMap:
      OnRemoteMap(text);
      break;
    case kPreStagePatchList: {
      std::string ignored;
      VersionMap& patches = UpdateHost::Get().versionMaps.Get(kPreDownloadPatchVersion);
      // An unusable patch list leaves the map empty, which means whole files.
      static_cast<void>(ParseVersionMap(text, patches, ignored));
      stage = result = kPreStageDownloading;
      break;
    }
    default:
      Fail(0, kRequestFailedPrefix + " unknown", std::move(url));
      break;
  }
}

void PreDownloadState::OnDirectoryAnswer(const std::string& text) {
  std::vector<std::string> contentUrls;
  std::vector<std::string> preDownloadUrls;
  std::string errors;
  if (!ParseDirectoryAnswer(text, contentUrls, preDownloadUrls, errors)) {
    Fail(0, "PreDlc parse gate dlcAddr Failed:" + errors, text);
    return;
  }
  if (preDownloadUrls.empty()) {
    Fail(0, "", "");  // no pre-download offered: the machine ends without a message
    return;
  }
  DownloadManager& downloads = DownloadManager::GetInstance();
  downloads.SetDlcBaseUrls(preDownloadUrls);
  servers = downloads.dlcUrls;
  stage = result = kPreStageRemoteMap;
}

void PreDownloadState::OnRemoteMap(const std::string& text) {
  UpdateHost& context = UpdateHost::Get();
  VersionMap& remote = context.versionMaps.Get(kRemotePreDownloadVersion);
  std::string errors;
  if (!ParseVersionMap(text, remote, errors)) {
    Fail(0, "PreDlc parse remote Failed: :" + errors, text);
    return;
  }
  const std::string version = GetMapVersion(remote);
  const VersionRank rank =
      CompareVersions(version, context.localGameVersion, context.targetGameVersion);
  // Any rank but kVersionNewer ends the machine, with a language-string id where one exists and
  // otherwise with the rank's number in the text.
  if (rank != kVersionNewer) {
    if (const char* id = VersionCheckTextId(rank)) {
      Fail(0, id, "");
      errorTextIsId = true;
    } else {
      Fail(0, "PreDlc check failed:" + std::to_string(rank), "");
    }
    return;
  }
  // The version names a folder: nothing but digits_digits_digits may do so.
  if (!IsVersionText(version)) {
    Fail(0, "PreDlc check failed:invalid version", version);
    return;
  }
  // Stored before VersionFolder is called, which reads it.
  context.preDownloadVersion = version;
  const std::string folder = VersionFolder();
  if (!IsDirectoryA(folder)) CreateDirectoryChainA(folder);
  const bool wanted = context.preDownloadWanted.load();
  // The temporary map marks the version as begun: PreDownloadFolders::HasUnfinishedPreDownload
  // looks for this file name, and WatchDownloads renames the file once the downloads are in. A run
  // that only checks for a new version writes no marker.
  if (wanted) WriteTextFileA(folder + kTmpMapName, text);

  VersionMap& update = context.ResetVersionMap(kUpdatePreDownloadVersion);
  VersionMap& local = context.versionMaps.Get(kLocalGameVersion);
  if (GameFolder(PassFiles::Of(kPhaseGame).folder).LoadLocalGameMap(local, errors)) {
    std::vector<std::string> localOnly;
    DiffVersionMaps(local, remote, update, localOnly);
  }
  if (update.empty()) {
    stage = result = kPreStageFinishing;
    return;
  }
  hasDifferences = true;
  // Differences exist but the download was not asked for: Finish posts the offer page and no file
  // is fetched.
  if (!wanted) {
    stage = result = kPreStageFinishing;
    return;
  }
  // Old patch entries would otherwise be matched against this version's files when the patch list
  // fails to load or is skipped.
  context.ResetVersionMap(kPreDownloadPatchVersion);
  const bool patching = context.patchOption > 0 && !context.localGameVersion.empty();
  stage = result = patching ? kPreStagePatchList : kPreStageDownloading;
}

void PreDownloadState::QueueDownloads() {
  UpdateHost& context = UpdateHost::Get();
  DownloadManager& downloads = DownloadManager::GetInstance();
  downloads.CancelAll(kDownloadModePreDownload);
  // Result and pendingCount are set before the first DownloadFile, so that a callback's failure or
  // countdown is not overwritten afterwards.
  result = 0;
  downloads.ResetSpeedStats();
  const VersionMap& update = context.versionMaps.Get(kUpdatePreDownloadVersion);
  const VersionMap& patches = context.versionMaps.Get(kPreDownloadPatchVersion);
  const bool patching = context.patchOption > 0 && !patches.empty();
  const std::string folder = VersionFolder();
  pendingCount = static_cast<int>(update.size());
  int64_t total = 0;
  for (const auto& [path, entry] : update) {
    std::string url = path;
    VersionMapEntry expected = entry;
    const auto patch = patching ? patches.find(path) : patches.end();
    // Without patching the iterator is the end iterator, so patchUrl stays empty and the whole
    // file is fetched. An empty patch path has the same effect.
    const std::string patchUrl = patch != patches.end() ? BuildPatchPath(path + ".patch") : "";
    if (!patchUrl.empty()) {
      url = patchUrl;
      // For a patched file the patch's digest and size replace those of the whole file, which also
      // makes the patch's digest the name on disk. A 100 MB file with a 3 MB patch thus adds 3 MB
      // to the total.
      expected = patch->second;
    }
    total += expected.size;
    // Map entries carry checked digests, so the digest is a plain file name.
    downloads.DownloadFile(servers, url, folder + expected.md5, expected.md5, expected.size,
                           OnPreDownloadFileDone, OnPreDownloadProgress, kStatePreDownload);
  }
  downloads.stats.totalBytes = total;
  downloads.stats.startTick = GetTickCount();
  context.PostToMainWindow(kDownloadProgressMessage, static_cast<WPARAM>(total),
                           static_cast<LPARAM>(downloads.stats.downloadedBytes));
  PostPage(kPageDownloading, 1);
  context.PostToGameWindows(kGamePreDownloadStage, 0, kGameStageDownloading);
}

void PreDownloadState::WatchDownloads() {
  if (pendingCount > 0) return;
  const std::string folder = VersionFolder();
  std::string unused;
  // The read serves as a test that the temporary map is there; its text is not used. The rename
  // waits for the last file, so the finished name is not given while downloads are outstanding.
  if (ReadTextFileA(folder + kTmpMapName, unused)) {
    std::error_code ignored;
    std::filesystem::rename(FsPath(folder + kTmpMapName), FsPath(folder + kFinishedMapName),
                            ignored);
  }
  // Finish tells an offer from a finished download by this flag alone, so it is cleared now that
  // the differing files are here.
  hasDifferences = false;
  stage = result = kPreStageFinishing;
  DownloadManager::GetInstance().ReportStepEvent("done");
}

void PreDownloadState::Finish() {
  UpdateHost& context = UpdateHost::Get();
  stage = kPreStageEnded;
  result = 0;
  if (hasDifferences) {
    PostPage(kPageOffer, 0);
  } else {
    std::vector<std::string>& versions = context.preDownloadVersions;
    // The version may already be listed from an earlier run, and a second entry is avoided.
    if (std::find(versions.begin(), versions.end(), context.preDownloadVersion) == versions.end()) {
      versions.push_back(context.preDownloadVersion);
    }
    PostPage(kPageFinished, 0);
    context.PostToGameWindows(kGamePreDownloadStage, 0, kGameStageFinished);
  }
  context.preDownloadWanted.store(false);
  context.StopPreDownload(true);  // deletes this object
}

void PreDownloadState::EndFailed() {
  // Transfers still queued after a failed file would go on with nobody to take their results.
  if (pendingCount > 0) DownloadManager::GetInstance().CancelAll(kDownloadModePreDownload);
  pendingCount = 0;
  stage = kPreStageEnded;
  PostPage(kPageNone, 0);
  UpdateHost::Get().preDownloadWanted.store(false);
  if (errorText.empty()) {
    UpdateHost::Get().StopPreDownload(true);  // deletes this object
    return;
  }
  // The machine stays held, in the ended stage, until the box closes and OnPreDownloadErrorClosed
  // posts the stop to the worker.
  ShowUpdateError(L"", L"STRING_CONFIRM", OnPreDownloadErrorClosed);
}

// Does not set result: callers make it negative, otherwise Update would not reach EndFailed. It
// also clears errorTextIsId, so a caller that passes a string id sets that flag afterwards.
void PreDownloadState::Fail(int code, std::string text, std::string detail) {
  stage = kPreStageFailed;
  errorCode = code;
  errorText = std::move(text);
  errorTextIsId = false;
  errorDetail = std::move(detail);
}

void PreDownloadState::OnFileDone(int code, std::string url, std::string message) {
  if (code >= 0) {
    --pendingCount;
    return;
  }
  if (result < 0) return;  // only the first failure is reported
  result = -1;
  Fail(code, std::move(message), std::move(url));
}

void PreDownloadState::OnSpeedSample(double bytesPerSecond) {
  DownloadManager::GetInstance().AddSpeedSample(bytesPerSecond);
}

void PreDownloadState::Exit(State*) {
  // Tested before the stage is reset below; in the request stages no file has been queued yet.
  if (stage == kPreStageDownloading) {
    DownloadManager::GetInstance().CancelAll(kDownloadModePreDownload);
  }
  stage = kPreStageEnded;
  pendingCount = 0;
  result = 0;
}
