#include "base/file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include "base/fs_path.h"

namespace {

bool SyncOpened(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

bool SyncFile(const std::string& path) { return SyncOpened(FsPath(path), 0); }

bool SyncFolderOf(const std::string& path) {
  std::filesystem::path folder = FsPath(path).parent_path();
  if (folder.empty()) folder = ".";
  return SyncOpened(folder, O_DIRECTORY);
}
