// Making what a file operation did survive a power loss, not only a killed process: the bytes
// of a file, or the names created, renamed or removed in a folder, are pushed to the disk.
#pragma once

#include <string>

// fsync of the file. False when it cannot be opened or synced.
bool SyncFile(const std::string& path);
// fsync of the folder that holds `path`, so that its name there (new, renamed or removed)
// stays. False when the folder cannot be opened or synced.
bool SyncFolderOf(const std::string& path);
