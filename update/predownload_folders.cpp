/*
 * Keeps the pre-download folder and the list of pre-downloaded versions in step. Folder paths are
 * built from the root and a version name, and the name has to pass IsVersionText before it reaches
 * the disk. The map file found in such a folder tells whether the version is finished or still in
 * progress.
 */
#include "update/predownload_folders.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "base/file_util.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/path_text.h"
#include "base/relative_path.h"
#include "base/version_texts.h"

std::string PreDownloadFolders::VersionFolder(const std::string& version) const {
  return NormalizeDirPathA(root_, true) + version + "\\";
}

int PreDownloadFolders::CheckPreDownloadMap(const std::string& version,
                                            const std::vector<std::string>& versions,
                                            VersionMap& map) const {
  if (version.empty()) return -1;
  if (std::find(versions.begin(), versions.end(), version) == versions.end()) return 1;
  map.clear();
  if (!IsVersionText(version)) return 1;
  std::string text;
  std::string errors;
  if (!ReadTextFileA(VersionFolder(version) + "predownload_version_map.txt", text) ||
      !ParseVersionMap(text, map, errors)) {
    return 1;
  }
  // A finished map that names another version than its folder is refused.
  return GetMapVersion(map) == version ? 0 : 1;
}

int PreDownloadFolders::PrunePreDownloadFolders(const std::string& localGameVersion,
                                                std::vector<std::string>& versions) const {
  if (versions.empty()) return 0;
  if (localGameVersion.empty()) return -1;
  if (!IsVersionText(localGameVersion)) return -2;
  std::vector<std::string> kept;
  for (const std::string& version : versions) {
    if (!IsVersionText(version)) continue;
    // Only versions newer than the installed one are still worth keeping.
    if (CompareVersions(version, localGameVersion, "") == kVersionNewer) {
      kept.push_back(version);
    } else {
      // With 1_2_0 installed, the list 1_1_0, 1_2_0, 1_3_0 shrinks to 1_3_0, and the other two
      // folders are deleted.
      DeleteDirectoryTree(VersionFolder(version));
    }
  }
  // The list is replaced after the loop, which still reads it by reference.
  versions = std::move(kept);
  return static_cast<int>(versions.size());
}

bool PreDownloadFolders::HasUnfinishedPreDownload(const std::string& version) const {
  if (!IsVersionText(version)) return false;
  std::error_code error;
  return std::filesystem::exists(FsPath(VersionFolder(version) + "tmp_predownload_version_map.txt"),
                                 error);
}
