// The one place where a path text of the program becomes a path of the file system.
//
// The program spells its paths with "\" (save\EnvConfig.json, .\update\predownload); every
// call that reaches the file system takes its path from FsPath, which turns each "\" into "/".
// Wide paths are converted to UTF-8 first (NarrowPath), so wide and narrow paths meet the file
// system the same way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path FsPath(std::string_view path);

// The UTF-8 form of a wide path text, separators as they are.
std::string NarrowPath(const std::wstring& path);
