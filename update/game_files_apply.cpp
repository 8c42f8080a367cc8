// The game-files apply: one slice of at most a second per worker tick.
#include <filesystem>

#include "base/file_digest.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/path_text.h"
#include "base/relative_path.h"
#include "platform/win_time.h"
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
// source.
bool MoveReplacing(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(FsPath(from), FsPath(to), error);
  if (!error) return true;
  if (!fs::copy_file(FsPath(from), FsPath(to), fs::copy_options::overwrite_existing, error)) {
    return false;
  }
  fs::remove(FsPath(from), error);
  return true;
}

void CreateParentFolder(const std::string& path) {
  std::string folder;
  std::string name;
  if (SplitPathA(path, folder, name) && !IsDirectoryA(folder)) CreateDirectoryChainA(folder);
}

// An installed file that already has the new content: an earlier run applied it and ended before
// it could record so.
bool AlreadyApplied(const std::string& installedFile, const std::string& md5) {
  std::string digest;
  int64_t size = 0;
  return CheckFileMd5(installedFile, md5, digest, size);
}

// Puts one pending file in place; false with `failure` set when it could not be.
bool ApplyOne(const std::string& path, const std::string& updateFolder,
              const std::string& gameFolder, const VersionMapEntry& entry, UpdateFilePatch& patcher,
              std::string& failure) {
  failure = path;
  std::string newFile;
  std::string installedFile;
  if (!JoinRelativePath(updateFolder, path, newFile) ||
      !JoinRelativePath(gameFolder, path, installedFile)) {
    return false;
  }
  CreateParentFolder(installedFile);
  if (patcher.Uses(path)) {
    if (AlreadyApplied(installedFile, entry.md5)) return true;
    int code = 0;
    if (!patcher.Apply(installedFile, newFile, code)) {
      failure = path + "(" + std::to_string(code) + ")";
      return false;
    }
  }
  if (!MoveReplacing(newFile, installedFile)) return false;
  if (path == kUnityResources) {
    std::error_code error;
    return fs::copy_file(FsPath(installedFile), FsPath(gameFolder + kUnityResourcesCopy),
                         fs::copy_options::overwrite_existing, error);
  }
  return true;
}

void Finish(ApplyUpdateState& state) {
  if (!state.failedFiles.empty()) {
    state.errorText = "Apply Failed";
    state.errorDetail = " ";
    for (const std::string& failure : state.failedFiles) state.errorDetail += failure + " ";
    state.result = -1;
    return;
  }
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
  const std::string updateFolder = PassFiles::UpdateFolder();
  const std::string gameFolder = PassFiles::Of(kPhaseGame).folder;
  const uint32_t start = static_cast<uint32_t>(GetTickCount() % kTickModulus);
  while (!state.pendingFiles.empty()) {
    const uint32_t now = static_cast<uint32_t>(GetTickCount() % kTickModulus);
    if (now - start >= kSliceMilliseconds) break;
    const std::string path = state.pendingFiles.front();
    state.pendingFiles.pop_front();
    const auto entry = update.find(path);
    std::string failure;
    if (entry == update.end() ||
        !ApplyOne(path, updateFolder, gameFolder, entry->second, patcher, failure)) {
      state.failedFiles.push_back(failure.empty() ? path : failure);
      continue;
    }
    state.applyList.fileList.push_back(path);
    // Recorded at once, not only after the slice: a launcher killed during a slice then knows
    // of every file it moved and does not fetch them again.
    WriteApplyList(PassFiles::ApplyListPath(), state.applyList);
    const float pending = static_cast<float>(state.pendingFiles.size());
    const int percent =
        static_cast<int>(100.0f - pending * 100.0f / static_cast<float>(state.fileCount));
    context.PostToMainWindow(kCheckProgressMessage, 0, percent);
  }
  WriteApplyList(PassFiles::ApplyListPath(), state.applyList);
  for (const std::string& path : state.applyList.fileList) {
    if (!patcher.Uses(path)) continue;
    std::error_code ignored;
    fs::remove(FsPath(updateFolder + path + ".patch"), ignored);
  }
  if (state.pendingFiles.empty()) Finish(state);
}
