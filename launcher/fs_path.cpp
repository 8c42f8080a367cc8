/*
 * Converts path texts for file calls: separators in FsPath, wide text to the ANSI code page in
 * NarrowPath.
 */
#include "launcher/fs_path.h"

#include "base/string_util.h"

std::filesystem::path FsPath(std::string_view path) {
  std::string converted(path);
  for (char& c : converted) {
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(std::move(converted));
}

std::string NarrowPath(const std::wstring& path) {
  return ui::StringUtil::WideToMbcs(path, ui::StringUtil::kCodePageAnsi);
}
