#include "update/pass_files.h"

#include <filesystem>

#include "base/fs_path.h"
#include "launcher/file_util.h"
#include "launcher/folder_util.h"
#include "launcher/launcher_context.h"
#include "launcher/launcher_dirs.h"
#include "launcher/path_text.h"
#include "update/state.h"
#include "update/version_map_store.h"

PassFiles PassFiles::Of(int phase) {
  PassFiles files;
  if (phase == kPhaseLauncher) {
    const std::string folder = NormalizeDirPathA(GetLauncherDirA(), true);
    files = {kLocalLauncherVersion,  kRemoteLauncherVersion,
             kUpdateLauncherVersion, kLauncherPatchVersion,
             folder,                 folder + "launcher_version_map.txt",
             folder + "tmp_launcher_version_map.txt"};
  } else {
    const std::string game = NarrowPath(LauncherContext::GetInstance().GetEnvConfig().gamePath);
    const std::string folder = NormalizeDirPathA(game, true);
    files = {kLocalGameVersion, kRemoteGameVersion,        kUpdateGameVersion,
             kGamePatchVersion, folder,                    folder + "version_map.txt",
             folder + "tmp_version_map.txt"};
  }
  return files;
}

std::string PassFiles::UpdateFolder() { return NormalizeDirPathA(NarrowPath(GetUpdateDirW()), true); }

bool PassFiles::WriteTmpMap(const std::string& text) const {
  if (!IsDirectoryA(folder)) CreateDirectoryChainA(folder);
  return WriteTextFileA(tmpMapPath, text);
}

bool PassFiles::CommitTmpMap() const {
  std::error_code error;
  if (!std::filesystem::copy_file(FsPath(tmpMapPath), FsPath(mapPath),
                                  std::filesystem::copy_options::overwrite_existing, error)) {
    return false;
  }
  std::filesystem::remove(FsPath(tmpMapPath), error);
  return true;
}
