// The game folder inside a parent folder that the user picked.
#pragma once

#include <string>

// The folder's name, the same as that of the default game folder.
inline constexpr const wchar_t* kGameFolderName = L"Morvandel Game";

// `parent` followed by "Morvandel Game", with a separator between them unless the parent is a
// root ("/" or "D:\", which end in one already). The separator is the one the parent uses.
std::wstring ComposeInstallFolder(const std::wstring& parent);
