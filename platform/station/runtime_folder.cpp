#include "platform/station/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

bool RuntimeFolder::MakePrivateFolder(const std::string& path, std::string* error) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = "cannot make " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
      (info.st_mode & 077) != 0) {
    if (error) *error = path + " is not a private folder of this user";
    return false;
  }
  return true;
}

std::string RuntimeFolder::Sub(const char* name, std::string* error) {
  struct Root {
    std::string path;
    std::string error;
  };
  static const Root root = [] {
    Root result;
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    std::string path;
    if (xdg && xdg[0] == '/') {
      struct stat info {};
      if (lstat(xdg, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
          (info.st_mode & 077) == 0) {
        path = std::string(xdg) + "/launcher-platform";
      }
    }
    if (path.empty()) path = "/tmp/launcher-platform-" + std::to_string(getuid());
    if (MakePrivateFolder(path, &result.error)) result.path = path;
    return result;
  }();
  if (root.path.empty()) {
    if (error) *error = root.error;
    return {};
  }
  const std::string path = root.path + "/" + name;
  return MakePrivateFolder(path, error) ? path : std::string();
}

}  // namespace platform
