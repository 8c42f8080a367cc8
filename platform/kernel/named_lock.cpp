/*
 * Marks a name as in use by a write lock on a file named after it. Create opens the file and tries
 * to lock it, while IsHeld only queries. The locks belong to the open file description, so a
 * second Create conflicts even within one process, and the system drops the lock when its last
 * descriptor closes, also when the process dies.
 */
#include "platform/kernel/named_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/kernel/utf_convert.h"
#include "platform/station/runtime_folder.h"

namespace platform {

namespace {

flock WholeFile(short type) {
  // Zeroed because open file description locks require l_pid to be 0.
  flock lock{};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  // Length 0 reaches to the end of the file, however long it is.
  lock.l_len = 0;
  return lock;
}

}  // namespace

std::string NamedLock::PathFor(const std::wstring& name) {
  const std::string folder = RuntimeFolder::Sub("locks");
  if (folder.empty()) return {};
  // Any name maps to a safe file name: unreserved bytes stay, others become %XX.
  static const char kHex[] = "0123456789ABCDEF";
  std::string file;
  // Local\App becomes Local%5CApp. The percent sign is encoded too, so different byte strings
  // cannot share a file. Unsigned bytes keep c >> 4 within the 16 digits.
  for (unsigned char c : WideToUtf8(name)) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
        c == '-') {
      file.push_back(static_cast<char>(c));
    } else {
      file += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return folder + "/" + file + ".lock";
}

std::unique_ptr<NamedLock> NamedLock::Create(const std::wstring& name, Result* result) {
  *result = Result::kFailed;
  const std::string path = PathFor(name);
  if (path.empty()) return nullptr;
  // O_CLOEXEC keeps programs started later from inheriting the descriptor and so prolonging the
  // lock.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return nullptr;
  flock lock = WholeFile(F_WRLCK);
  if (fcntl(fd, F_OFD_SETLK, &lock) == 0) {
    *result = Result::kAcquired;
    return std::unique_ptr<NamedLock>(new NamedLock(fd, true));
  }
  if (errno == EAGAIN || errno == EACCES) {
    *result = Result::kHeldElsewhere;
    return std::unique_ptr<NamedLock>(new NamedLock(fd, false));
  }
  close(fd);
  return nullptr;
}

bool NamedLock::IsHeld(const std::wstring& name) {
  const std::string path = PathFor(name);
  if (path.empty()) return false;
  // Without O_CREAT, a name that was never used has no file and counts as free.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  flock lock = WholeFile(F_WRLCK);
  // F_OFD_GETLK takes no lock; it overwrites the request with a conflicting lock, or sets F_UNLCK
  // if there is none.
  const bool held = fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  close(fd);
  return held;
}

NamedLock::~NamedLock() { close(fd_); }

}  // namespace platform
