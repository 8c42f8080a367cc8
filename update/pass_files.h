// The version-map store keys and the map files of one pass: the launcher's own folder for the
// launcher pass, the game folder of the settings for the game pass.
#pragma once

#include <string>

struct PassFiles {
  // Reads the game folder from the context's settings for the game pass. Worker thread.
  static PassFiles Of(int phase);
  // The launcher's update folder (.\update\) with a trailing separator, where downloads land.
  static std::string UpdateFolder();
  // .\update\apply_list.txt: the files an interrupted game-files application already applied.
  static std::string ApplyListPath() { return UpdateFolder() + "apply_list.txt"; }
  // True when the download of the game file at `path` (the file itself or its patch) is still
  // in the update folder.
  static bool HasDownloadOf(const std::string& path);
  // Removes what the download of the game file at `path` left in the update folder.
  static void RemoveDownloadOf(const std::string& path);

  // Writes the remote map's text as the temporary map, creating the pass's folder first (a
  // fresh install has no game folder yet). False when it could not be written.
  bool WriteTmpMap(const std::string& text) const;
  // Renames the temporary map over the committed one in one step, synced to the disk: the map
  // first, then its new name, so that a power loss after the call keeps the whole new map.
  // False when there is no temporary map or the rename failed.
  bool CommitTmpMap() const;

  std::string localKey;
  std::string remoteKey;
  std::string updateKey;
  std::string patchKey;
  std::string folder;      // UTF-8, with a trailing separator
  std::string mapPath;     // the committed map
  std::string tmpMapPath;  // the remote map of a pass not yet committed
};
