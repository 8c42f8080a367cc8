// Paths of the running module and the folder part of a path.
//
// Inside the program paths may use "\" or "/" as separator; NativePath is the one conversion
// to the form the file system takes (platform::NativePath, which the platform layer uses too).
#pragma once

#include <string>
#include <string_view>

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

}  // namespace base
