// The one place where a path text of the program becomes a path of the file system.
//
// The program spells its paths with "\" (save\EnvConfig.json, .\update\predownload); every
// call that reaches the file system takes its path from FsPath, which turns each "\" into "/".
#pragma once

#include <filesystem>
#include <string_view>

std::filesystem::path FsPath(std::string_view path);
