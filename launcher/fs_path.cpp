#include "launcher/fs_path.h"

#include <string>

std::filesystem::path FsPath(std::string_view path) {
  std::string converted(path);
  for (char& c : converted) {
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(std::move(converted));
}
