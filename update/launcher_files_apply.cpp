// The launcher-files apply: runs whole in the apply state's entry. The executable, the browser
// runtime ("cef...") and the fonts stay in the update folder for the self-update, listed in
// cef_update.txt and font_update.txt.
#include <filesystem>

#include "base/file_util.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/json_helpers.h"
#include "base/path_text.h"
#include "base/relative_path.h"
#include "base/version_texts.h"
#include "update/apply_update_state.h"
#include "update/pass_files.h"
#include "update/update_file_patch.h"
#include "update/update_host.h"
#include "update/version_map_document.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLauncherExe = "launcher.exe";
constexpr const char* kResourceArchive = "resources.zip";

bool IsBrowserRuntimePath(const std::string& path) { return path.compare(0, 3, "cef") == 0; }

// Fonts are installed by bare name only.
bool IsFontPath(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".ttf") == 0 && IsSafeFileName(path);
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  fs::remove(FsPath(path), ignored);
}

// What one apply collected: the files left for the self-update and the failures.
struct LauncherApply {
  std::vector<std::string> browserRuntime;
  std::vector<std::string> fonts;
  std::vector<std::string> patchFiles;  // applied patches, deleted once the map is committed
  bool exeUpdated = false;
  std::string detail;
};

void ApplyEntry(const std::string& path, const std::string& updateFolder,
                const std::string& launcherFolder, UpdateFilePatch& patcher, LauncherApply& apply,
                int& resourcesUpdated) {
  std::string newFile;
  std::string installedFile;
  if (!JoinRelativePath(updateFolder, path, newFile) ||
      !JoinRelativePath(launcherFolder, path, installedFile)) {
    apply.detail += " " + path;
    return;
  }
  std::string folder;
  std::string name;
  if (SplitPathA(installedFile, folder, name) && !IsDirectoryA(folder)) {
    CreateDirectoryChainA(folder);
  }
  if (patcher.Uses(path)) {
    int code = 0;
    if (!patcher.Apply(installedFile, newFile, code)) {
      apply.detail += " " + path + "(" + std::to_string(code) + ")";
      return;
    }
    apply.patchFiles.push_back(newFile + ".patch");
  }
  if (path == kLauncherExe) {
    apply.exeUpdated = true;
  } else if (IsBrowserRuntimePath(path)) {
    apply.browserRuntime.push_back(path);
  } else if (IsFontPath(path)) {
    apply.fonts.push_back(path);
  } else {
    std::error_code error;
    if (!fs::copy_file(FsPath(newFile), FsPath(installedFile), fs::copy_options::overwrite_existing,
                       error)) {
      apply.detail += " " + path;
      return;
    }
    RemoveFile(newFile);
    if (path == kResourceArchive) resourcesUpdated = 1;
  }
}

// The map to commit: the remote map, except that the files left for the self-update keep the
// entries of the map committed before (none when there was none), so that they count as current
// only once they are in place: applying cef_update.txt and font_update.txt records them then.
bool CommitLauncherMap(const PassFiles& files, const LauncherApply& apply) {
  if (apply.browserRuntime.empty() && apply.fonts.empty()) return files.CommitTmpMap();
  VersionMapDocument map;
  if (!map.Load(files.tmpMapPath)) return false;
  VersionMap previous;
  std::string error;
  (void)LoadVersionMapFile(files.mapPath, previous, error);
  for (const auto* deferred : {&apply.browserRuntime, &apply.fonts}) {
    for (const std::string& path : *deferred) {
      const auto old = previous.find(path);
      if (old == previous.end()) {
        map.RemoveEntry(path);
      } else {
        map.SetEntry(path, old->second);
      }
    }
  }
  if (!map.Save(files.mapPath)) return false;
  RemoveFile(files.tmpMapPath);
  return true;
}

}  // namespace

void ApplyLauncherFiles(ApplyUpdateState& state) {
  UpdateHost& context = UpdateHost::Get();
  context.launcherExeUpdated.store(false);
  context.cefUpdated.store(false);
  context.fontsUpdated.store(false);
  const std::string updateFolder = PassFiles::UpdateFolder();
  RemoveFile(updateFolder + "cef_update.txt");
  RemoveFile(updateFolder + "font_update.txt");
  const PassFiles files = PassFiles::Of(kPhaseLauncher);
  UpdateFilePatch patcher(context.patchOption, context.versionMaps.Get(files.patchKey));
  LauncherApply apply;
  int resourcesUpdated = context.resourcesUpdated.load();
  for (const auto& [path, entry] : context.versionMaps.Get(files.updateKey)) {
    ApplyEntry(path, updateFolder, files.folder, patcher, apply, resourcesUpdated);
  }
  context.resourcesUpdated.store(resourcesUpdated);
  if (!apply.detail.empty()) {
    // A failed apply offers nothing: the files stay for the next pass to try again.
    state.errorText = "Apply Failed";
    state.errorDetail = apply.detail;
    state.result = -1;
    return;
  }
  if (!apply.browserRuntime.empty()) {
    WriteJsonStringList(updateFolder + "cef_update.txt", apply.browserRuntime);
  }
  if (!apply.fonts.empty()) WriteJsonStringList(updateFolder + "font_update.txt", apply.fonts);
  // Raised before the map is committed: a launcher closed right after the commit still
  // starts the copy that puts the deferred files in place.
  if (apply.exeUpdated) {
    context.launcherExeUpdated.store(true);
    context.updateOfferPending.store(true);
  }
  context.cefUpdated.store(!apply.browserRuntime.empty());
  context.fontsUpdated.store(!apply.fonts.empty());
  // The map last: once it is committed, the lists of the files it defers are in place.
  if (CommitLauncherMap(files, apply)) context.launcherVersion = LoadLauncherVersion();
  for (const std::string& patchFile : apply.patchFiles) RemoveFile(patchFile);
  state.result = 1;
}
