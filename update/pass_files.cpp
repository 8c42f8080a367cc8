#include "update/pass_files.h"

#include <filesystem>

#include "base/file_sync.h"
#include "base/file_util.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/launcher_dirs.h"
#include "base/path_text.h"
#include "base/relative_path.h"
#include "update/state.h"
#include "update/update_host.h"
#include "update/version_map_store.h"

PassFiles PassFiles::Of(int phase) {
  PassFiles files;
  if (phase == kPhaseLauncher) {
    const std::string folder = NormalizeDirPathA(GetLauncherDirA(), true);
    files = {kLocalLauncherVersion,
             kRemoteLauncherVersion,
             kUpdateLauncherVersion,
             kLauncherPatchVersion,
             folder,
             folder + "launcher_version_map.txt",
             folder + "tmp_launcher_version_map.txt"};
  } else {
    const std::string game = NarrowPath(UpdateHost::Get().GetGamePath());
    const std::string folder = NormalizeDirPathA(game, true);
    files = {kLocalGameVersion,
             kRemoteGameVersion,
             kUpdateGameVersion,
             kGamePatchVersion,
             folder,
             folder + "version_map.txt",
             folder + "tmp_version_map.txt"};
  }
  return files;
}

std::string PassFiles::UpdateFolder() {
  return NormalizeDirPathA(NarrowPath(GetUpdateDirW()), true);
}

namespace {

// The update folder's file for the game file at `path` and the patch beside it; false for a
// path that would leave the folder.
bool DownloadsOf(const std::string& path, std::string& file, std::string& patch) {
  if (!JoinRelativePath(PassFiles::UpdateFolder(), path, file)) return false;
  patch = file + ".patch";
  return true;
}

}  // namespace

bool PassFiles::HasDownloadOf(const std::string& path) {
  std::string file;
  std::string patch;
  std::error_code ignored;
  return DownloadsOf(path, file, patch) && (std::filesystem::exists(FsPath(file), ignored) ||
                                            std::filesystem::exists(FsPath(patch), ignored));
}

void PassFiles::RemoveDownloadOf(const std::string& path) {
  std::string file;
  std::string patch;
  if (!DownloadsOf(path, file, patch)) return;
  std::error_code ignored;
  std::filesystem::remove(FsPath(file), ignored);
  std::filesystem::remove(FsPath(patch), ignored);
}

bool PassFiles::WriteTmpMap(const std::string& text) const {
  if (!IsDirectoryA(folder)) CreateDirectoryChainA(folder);
  return WriteTextFileA(tmpMapPath, text);
}

bool PassFiles::CommitTmpMap() const {
  // One rename: a launcher killed meanwhile keeps a whole map, the old or the new one, and
  // never takes a map cut short for its installed version.
  std::error_code error;
  SyncFile(tmpMapPath);
  std::filesystem::rename(FsPath(tmpMapPath), FsPath(mapPath), error);
  if (error) return false;
  SyncFolderOf(mapPath);
  return true;
}
