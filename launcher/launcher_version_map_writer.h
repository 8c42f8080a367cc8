// Writes .\launcher_version_map.txt: the version map of the launcher's own files (the
// executable, the skin archive, the four fonts and everything under .\cef), as the content
// servers offer it and as the launcher's own update check reads it.
#pragma once

#include <string>

// Hashes the launcher's files in the current folder and writes the map with `version` as its
// version text ("1.0.0" when empty). Files that cannot be read are left out. False when the
// map cannot be written.
bool WriteLauncherVersionMap(const std::wstring& version);
