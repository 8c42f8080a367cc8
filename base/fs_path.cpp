#include "base/fs_path.h"

#include "base/path_util.h"
#include "base/string_util.h"

std::filesystem::path FsPath(std::string_view path) {
  return std::filesystem::path(base::NativePath(path));
}

std::string NarrowPath(const std::wstring& path) {
  return ui::StringUtil::WideToMbcs(path, ui::StringUtil::kCodePageAnsi);
}
