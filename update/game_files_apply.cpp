// The game-files apply: one slice of at most a second per worker tick.
//
// Each file is recorded in the apply list, synced, before anything is done to it, and put in
// place synced before the next one is recorded, so that a launcher killed (or a machine that
// loses power) at any moment leaves a list that names every file already in place and at most
// one more. A restart takes a listed file as done unless its download is still in the update
// folder; such a file is applied again from what is there: an installed file that already has
// its new content is kept, a patch is applied only to the file it was made from, and a whole new
// file left beside its patch by the killed run is used as it is.
#include <algorithm>
#include <filesystem>

#include "base/file_digest.h"
#include "base/file_sync.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/path_text.h"
#include "base/relative_path.h"
#include "platform/win_time.h"
#include "update/apply_probe.h"
#include "update/apply_update_state.h"
#include "update/pass_files.h"
#include "update/update_file_patch.h"
#include "update/update_host.h"
#include "update/update_messages.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kSliceMilliseconds = 1000;
constexpr uint32_t kTickModulus = 2147483647;
constexpr const char* kUnityResources = "ORYX_Data/Resources/unity_default_resources";
constexpr const char* kUnityResourcesCopy = "ORYX_Data/Resources/unity default resources";

// A rename that replaces the target, else a copy that replaces it followed by deleting the
// source. The target's content and name are on the disk when it returns true.
bool MoveReplacing(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(FsPath(from), FsPath(to), error);
  if (error) {
    if (!fs::copy_file(FsPath(from), FsPath(to), fs::copy_options::overwrite_existing, error)) {
      return false;
    }
    fs::remove(FsPath(from), error);
  }
  SyncFile(to);
  SyncFolderOf(to);
  return true;
}

void CreateParentFolder(const std::string& path) {
  std::string folder;
  std::string name;
  if (SplitPathA(path, folder, name) && !IsDirectoryA(folder)) CreateDirectoryChainA(folder);
}

// What a patched path needs before its new file can be moved in place.
enum class PatchOutcome {
  kInPlace,   // the installed file already has the new content
  kNewReady,  // the new file is written beside the patch
  kFailed,
};

// Writes the new file of a patched path from the installed file. A killed run may have put the
// new content in place already, or written the whole new file and been killed before the move,
// or been killed while a move that had to copy was overwriting the installed file: the patch
// then no longer fits the installed file, and only a new file with the new content is used.
PatchOutcome PatchInstalledFile(const std::string& installedFile, const std::string& newFile,
                                const VersionMapEntry& entry, const VersionMapEntry* oldEntry,
                                UpdateFilePatch& patcher, int& code) {
  std::string installed;
  int64_t size = 0;
  if (CheckFileMd5(installedFile, entry.md5, installed, size)) return PatchOutcome::kInPlace;
  // Without a committed entry the old content is not known; the patch is tried as it is.
  if (oldEntry == nullptr || oldEntry->md5 == installed) {
    return patcher.Apply(installedFile, newFile, code) ? PatchOutcome::kNewReady
                                                       : PatchOutcome::kFailed;
  }
  std::string written;
  if (CheckFileMd5(newFile, entry.md5, written, size)) return PatchOutcome::kNewReady;
  code = patcher.FailureCode();
  return PatchOutcome::kFailed;
}

// The folders of one slice, with trailing separators.
struct SliceFolders {
  std::string update;
  std::string game;
};

// Puts one pending file in place; false with `failure` set when it could not be.
bool ApplyOne(const std::string& path, const SliceFolders& folders, const ApplyUpdateState& state,
              const VersionMapEntry& entry, UpdateFilePatch& patcher, std::string& failure) {
  failure = path;
  std::string newFile;
  std::string installedFile;
  if (!JoinRelativePath(folders.update, path, newFile) ||
      !JoinRelativePath(folders.game, path, installedFile)) {
    return false;
  }
  CreateParentFolder(installedFile);
  if (patcher.Uses(path)) {
    const auto old = state.committedMap.find(path);
    int code = 0;
    switch (PatchInstalledFile(installedFile, newFile, entry,
                               old == state.committedMap.end() ? nullptr : &old->second, patcher,
                               code)) {
      case PatchOutcome::kInPlace:
        PassFiles::RemoveDownloadOf(path);
        return true;
      case PatchOutcome::kFailed:
        failure = path + "(" + std::to_string(code) + ")";
        return false;
      case PatchOutcome::kNewReady:
        PassApplyPoint(ApplyPoint::kPatched);
        break;
    }
  }
  if (path == kUnityResources) {
    // Copied from the new file before it moves, so that a kill during the copy leaves the new
    // file in the update folder and the restart makes the copy again.
    const std::string copy = folders.game + kUnityResourcesCopy;
    std::error_code error;
    if (!fs::copy_file(FsPath(newFile), FsPath(copy), fs::copy_options::overwrite_existing,
                       error)) {
      return false;
    }
    SyncFile(copy);
  }
  return MoveReplacing(newFile, installedFile);
}

// Records `path` in the apply list, synced, unless it is listed already.
void ListBeforeApplying(ApplyUpdateState& state, const std::string& path) {
  std::vector<std::string>& listed = state.applyList.fileList;
  if (std::find(listed.begin(), listed.end(), path) != listed.end()) return;
  listed.push_back(path);
  WriteApplyList(PassFiles::ApplyListPath(), state.applyList);
}

// Takes a file that could not be applied off the list again: the list names files in place.
void Unlist(ApplyUpdateState& state, const std::string& path) {
  std::vector<std::string>& listed = state.applyList.fileList;
  listed.erase(std::remove(listed.begin(), listed.end(), path), listed.end());
  if (listed.empty()) {
    RemoveApplyList(PassFiles::ApplyListPath());
  } else {
    WriteApplyList(PassFiles::ApplyListPath(), state.applyList);
  }
}

void Finish(ApplyUpdateState& state) {
  if (!state.failedFiles.empty()) {
    state.errorText = "Apply Failed";
    state.errorDetail = " ";
    for (const std::string& failure : state.failedFiles) state.errorDetail += failure + " ";
    state.result = -1;
    return;
  }
  PassApplyPoint(ApplyPoint::kCommitting);
  if (PassFiles::Of(kPhaseGame).CommitTmpMap()) {
    RemoveApplyList(PassFiles::ApplyListPath());
    UpdateHost::Get().LoadGameVersion();
  }
  state.result = 1;
}

}  // namespace

void ApplyGameFiles(ApplyUpdateState& state) {
  UpdateHost& context = UpdateHost::Get();
  const VersionMap& update = context.versionMaps.Get(kUpdateGameVersion);
  const VersionMap& patches = context.versionMaps.Get(kGamePatchVersion);
  UpdateFilePatch patcher(context.patchOption, patches);
  const SliceFolders folders{PassFiles::UpdateFolder(), PassFiles::Of(kPhaseGame).folder};
  const uint32_t start = static_cast<uint32_t>(GetTickCount() % kTickModulus);
  while (!state.pendingFiles.empty()) {
    const uint32_t now = static_cast<uint32_t>(GetTickCount() % kTickModulus);
    if (now - start >= kSliceMilliseconds) break;
    const std::string path = state.pendingFiles.front();
    state.pendingFiles.pop_front();
    const auto entry = update.find(path);
    if (entry == update.end()) {
      state.failedFiles.push_back(path);
      continue;
    }
    ListBeforeApplying(state, path);
    PassApplyPoint(ApplyPoint::kListed);
    std::string failure;
    if (!ApplyOne(path, folders, state, entry->second, patcher, failure)) {
      Unlist(state, path);
      state.failedFiles.push_back(failure);
      continue;
    }
    PassApplyPoint(ApplyPoint::kMoved);
    const float pending = static_cast<float>(state.pendingFiles.size());
    const int percent =
        static_cast<int>(100.0f - pending * 100.0f / static_cast<float>(state.fileCount));
    context.PostToMainWindow(kCheckProgressMessage, 0, percent);
  }
  // The list was saved at each change; the patches of the files it names are done with.
  for (const std::string& path : state.applyList.fileList) {
    if (!patcher.Uses(path)) continue;
    std::error_code ignored;
    fs::remove(FsPath(folders.update + path + ".patch"), ignored);
  }
  if (state.pendingFiles.empty()) Finish(state);
}
