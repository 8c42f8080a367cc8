/*
 * Enter walks the update map once and settles each entry: it is taken from the pre-download
 * folder, queued as a patch or queued as a whole file. Results come back through OnFileDone, which
 * counts successes in `finished` and notes a failure in `result`. Update polls both and ends the
 * state, looking at the failure first, since a failed file never raises the count to `queued`.
 */
#include "update/download_files_state.h"

#include "base/file_util.h"
#include "base/folder_util.h"
#include "base/launcher_dirs.h"
#include "base/path_text.h"
#include "base/relative_path.h"
#include "platform/win_time.h"
#include "update/download_manager.h"
#include "update/msg_box_request.h"
#include "update/pass_files.h"
#include "update/predownload_reuse.h"
#include "update/state_machine.h"
#include "update/update_host.h"
#include "update/update_messages.h"

namespace {

// Tells the user that an unfinished pre-download is taken over; closing it resets the panel.
void ShowUnfinishedPreDownloadNotice() {
  MsgBoxRequest request;
  request.title = {true, L"STRING_ERROR_NOTICE"};
  request.content = {true, L"STRING_ERROR_DLC_CLOSE"};
  request.yesCaption = L"STRING_CONFIRM";
  request.onResult = [](int) { UpdateHost::Get().PostToMainWindow(kPreDownloadPageMessage, 0, 0); };
  MsgBoxRequests::Post(std::move(request));
}

}  // namespace

std::string DownloadFilesState::TakeOverFolder() const {
  if (!IsGamePass()) return "";
  const std::string& version = UpdateHost::Get().targetGameVersion;
  // The version becomes a folder name below, so it is checked before it is appended to the path.
  if (!IsVersionText(version)) return "";
  const std::string folder = NormalizeDirPathA(GetPreDownloadDirA(), true) + version;
  if (!IsDirectoryA(folder)) return "";
  std::string unused;
  // The text itself is not used: that the temporary map can still be read marks the pre-download
  // as unfinished. Its folder is taken over all the same, and ReusePreDownloadedFile decides file
  // by file.
  if (ReadTextFileA(NormalizeDirPathA(folder, true) + "tmp_predownload_version_map.txt", unused)) {
    ShowUnfinishedPreDownloadNotice();
  }
  return folder;
}

void DownloadFilesState::Enter(State*) {
  UpdateHost& context = UpdateHost::Get();
  context.PostToMainWindow(kRefreshVersionMessage, 0, 0);
  const PassFiles files = PassFiles::Of(phase);
  const VersionMap& update = context.versionMaps.Get(files.updateKey);
  const VersionMap& patches = context.versionMaps.Get(files.patchKey);
  result = 0;
  DownloadManager& downloads = DownloadManager::GetInstance();
  // Comes before anything is queued, because it drops the manager's tasks and resets the
  // statistics that the new downloads add to.
  downloads.CancelAll(kDownloadModeGame);
  const std::string preFolder = TakeOverFolder();
  const std::string updateFolder = PassFiles::UpdateFolder();
  downloads.ResetSpeedStats();
  queued = finished = 0;
  int64_t total = 0;
  const bool usePatches = context.patchOption > 0 && !patches.empty();
  for (const auto& [path, entry] : update) {
    std::string relPath = path;
    std::string url = path;
    VersionMapEntry expected = entry;
    const auto patch = usePatches ? patches.find(path) : patches.end();
    // A patch is saved beside its target's name, "a/b.pak" as "a/b.pak.patch", and is checked
    // against the patch map's own md5 and size. When BuildPatchPath gives nothing, the whole file
    // is fetched instead.
    if (patch != patches.end() && !BuildPatchPath(path + ".patch").empty()) {
      relPath = path + ".patch";
      url = BuildPatchPath(relPath);
      expected = patch->second;
    }
    if (!preFolder.empty() && ReusePreDownloadedFile(preFolder, updateFolder, relPath, expected.md5,
                                                     context.preDlcCheck.load())) {
      // A reused file counts neither in `queued` nor in `total`. If all entries are reused,
      // `queued` stays 0 and the next Update finishes the state.
      continue;
    }
    std::string localFile;
    if (!JoinRelativePath(updateFolder, relPath, localFile)) {
      // Map keys are checked when a map is read; a path that still leaves the folder fails the
      // pass instead of being written.
      OnFileDone(-1, relPath, "unsafe path");
      continue;
    }
    ++queued;  // before the call: its callback may come at once
    total += expected.size;
    downloads.DownloadFile(downloads.dlcUrls, url, localFile, expected.md5, expected.size,
                           OnStateFileDone, OnStateProgress, kStateDownloadFiles, 0, 0);
  }
  downloads.stats.totalBytes = total;
  downloads.stats.startTick = GetTickCount();
  context.PostToMainWindow(kDownloadProgressMessage, downloads.stats.totalBytes,
                           downloads.stats.downloadedBytes);
}

void DownloadFilesState::OnFileDone(int code, std::string url, std::string message) {
  if (code < 0) {
    // Nothing but Enter clears this, so successes that arrive later cannot hide the failure; a
    // second failure replaces the error fields.
    result = -1;
    errorCode = code;
    errorText = std::move(message);
    errorDetail = std::move(url);
    return;
  }
  ++finished;
}

void DownloadFilesState::Update() {
  UpdateHost& context = UpdateHost::Get();
  if (result < 0) {
    FinishState(*this, StateOutcome::kFailed);
    return;
  }
  if (finished < queued) return;
  DownloadManager& downloads = DownloadManager::GetInstance();
  downloads.ReportStepEvent("done");
  if (context.IsFirstInstall()) {
    downloads.ReportDownloadFinished("17", "download_game_finish");
  } else {
    downloads.ReportDownloadFinished("22", "update_game_finish");
  }
  FinishState(*this, StateOutcome::kDone);
}

void DownloadFilesState::Exit(State*) { queued = finished = 0; }
