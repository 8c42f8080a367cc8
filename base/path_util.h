// Paths of the running module, path splitting and recursive folder creation.
//
// Inside the program paths may use "\" or "/" as separator; NativePath is the one conversion
// to the form the file system takes (platform::NativePath, which the platform layer uses too).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

namespace base {

// UTF-8 file-system path with every "\" turned into "/". The narrow form takes UTF-8 text.
std::string NativePath(std::string_view path);
std::string NativePath(const std::wstring& path);
// Whether a regular file is at the path (symbolic links followed).
bool FileExists(const std::wstring& path);

// The full path of a module: null means the executable. A handle that names no loaded module
// gives an empty path.
std::wstring GetModuleFilePath(HMODULE module);

// The module (executable or shared object) that contains this code.
HMODULE GetCurrentModuleHandle();

// The folder of the current module with a trailing separator; ".\" when it is unknown.
std::wstring GetCurrentModuleDirectory();

// The path up to and including its last separator (index 0 is never taken for one). False,
// leaving the output unchanged, for paths shorter than two characters or without separator.
bool GetDirectoryPart(const std::wstring& path, std::wstring& directory);

// Cuts at "\" and "/", runs counting as one; each component that a separator ended gets one
// "\" appended, so a leading separator yields "\" first. Null gives false, empty an empty list.
bool SplitPathComponents(const wchar_t* path, std::vector<std::wstring>& components);

// Creates every missing folder of the path, outermost first. False for a null path, a prefix
// that cannot be created, or a prefix that exists as something other than a folder; folders
// made before the failure stay.
bool CreateDirectoryRecursive(const wchar_t* path);

}  // namespace base
