// Makes a folder the saved game folder: the settings take it at once, and the worker, which
// owns the game version, reads the version there and then refreshes the launcher's windows.
// UI thread.
#pragma once

#include <string>

void ChangeGameFolder(const std::wstring& folder);
