/*
 * Works from one folder path, normalised at construction, and keeps nothing else, so each query
 * looks at the disk afresh.
 */
#include "update/game_folder.h"

#include <filesystem>
#include <fstream>

#include "base/fs_path.h"
#include "base/path_text.h"
#include "base/version_texts.h"

GameFolder::GameFolder(const std::string& folder) : dir_(NormalizeDirPathA(folder, true)) {}

std::string GameFolder::ReadGameVersion() const {
  std::string version;
  ReadVersionField(VersionMapPath(), version, "");
  return version;
}

bool GameFolder::LoadLocalGameMap(VersionMap& map, std::string& errors) const {
  return LoadVersionMapFile(VersionMapPath(), map, errors);
}

bool GameFolder::HasInterruptedGameUpdate() const {
  std::ifstream file(FsPath(TmpVersionMapPath()), std::ios::binary);
  return file.is_open();
}

void GameFolder::RemoveRepairTargets() const {
  // Both removals write to an error code that is not examined: a file already gone neither throws
  // nor keeps the second removal from running.
  std::error_code error;
  std::filesystem::remove(FsPath(dir_ + "ORYX_Data\\Resources\\unity default resources"), error);
  std::filesystem::remove(FsPath(VersionMapPath()), error);
}
