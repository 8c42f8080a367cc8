#include "update/check_version_state.h"

#include <algorithm>
#include <filesystem>

#include "base/file_digest.h"
#include "base/fs_path.h"
#include "base/relative_path.h"
#include "base/version_texts.h"
#include "update/apply_list.h"
#include "update/pass_files.h"
#include "update/resource_reload.h"
#include "update/state_machine.h"
#include "update/update_host.h"
#include "update/update_messages.h"

namespace {

constexpr const char* kResourceArchive = "resources.zip";

// True when the game folder's file at `path` has the digest `md5`.
bool HasContent(const std::string& gameFolder, const std::string& path, const std::string& md5) {
  std::string file;
  std::string digest;
  int64_t size = 0;
  return JoinRelativePath(gameFolder, path, file) && CheckFileMd5(file, md5, digest, size);
}

bool RemoveFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::remove(FsPath(path), ignored);
}

}  // namespace

void CheckVersionState::Enter(State*) {
  UpdateHost& context = UpdateHost::Get();
  context.PostToMainWindow(kRefreshVersionMessage, 0, 0);
  const PassFiles files = PassFiles::Of(phase);
  localKey = files.localKey;
  remoteKey = files.remoteKey;
  updateKey = files.updateKey;
  localOnly.clear();
  DiffVersionMaps(context.versionMaps.Get(localKey), context.versionMaps.Get(remoteKey),
                  context.versionMaps.ResetVersionMap(updateKey), localOnly);
  context.PostToMainWindow(kCheckProgressMessage, 0, 100);
  result = 1;
}

void CheckVersionState::Update() {
  if (result == 0) return;
  UpdateHost& context = UpdateHost::Get();
  VersionMap& update = context.versionMaps.Get(updateKey);
  if (IsGamePass()) {
    SkipAppliedFiles(update);
  } else {
    RemoveDroppedResourceArchive();
  }
  if (!update.empty()) {
    context.versionMaps.ResetVersionMap(PassFiles::Of(phase).patchKey);
    FinishState(*this, StateOutcome::kDone);
    return;
  }
  CommitRemoteMap();
  if (context.resourcesUpdated.load() != 0) {
    // Later ticks do nothing until the continuation replaces this state.
    result = 0;
    ReloadResourcesThen(MakeReadyState);
    return;
  }
  FinishState(*this, StateOutcome::kUpToDate);
}

void CheckVersionState::SkipAppliedFiles(VersionMap& update) {
  const std::string listPath = PassFiles::ApplyListPath();
  ApplyList applied;
  if (!ReadApplyList(listPath, applied)) return;
  if (applied.version != UpdateHost::Get().targetGameVersion) {
    RemoveApplyList(listPath);
    return;
  }
  const std::string gameFolder = PassFiles::Of(kPhaseGame).folder;
  for (const std::string& path : applied.fileList) {
    const auto entry = update.find(path);
    if (entry == update.end()) continue;
    // The apply lists a file just before it puts it in place: one whose download is still in
    // the update folder may not be in place yet, and stays to be applied again unless the
    // installed file already has the new content.
    if (PassFiles::HasDownloadOf(path) && !HasContent(gameFolder, path, entry->second.md5)) {
      continue;
    }
    PassFiles::RemoveDownloadOf(path);
    update.erase(entry);
  }
}

void CheckVersionState::RemoveDroppedResourceArchive() {
  auto found = std::find(localOnly.begin(), localOnly.end(), kResourceArchive);
  if (found == localOnly.end()) return;
  localOnly.erase(found);
  const PassFiles files = PassFiles::Of(phase);
  if (RemoveFile(files.folder + kResourceArchive)) {
    UpdateHost::Get().resourcesUpdated.store(-1);
  }
}

void CheckVersionState::CommitRemoteMap() {
  const PassFiles files = PassFiles::Of(phase);
  if (!files.CommitTmpMap()) return;
  UpdateHost& context = UpdateHost::Get();
  if (IsGamePass()) {
    context.LoadGameVersion();
    RemoveApplyList(PassFiles::ApplyListPath());
  } else {
    context.launcherVersion = LoadLauncherVersion();
  }
}

void CheckVersionState::Exit(State*) { localOnly.clear(); }
