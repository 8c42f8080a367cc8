/*
 * Loops over pread and pwrite until the whole range is done, leaving the descriptor's own file
 * position alone.
 */
#include "update/patch_file_io.h"

#include <unistd.h>

#include <cerrno>

std::int64_t PatchFileIo::ReadAt(int fd, std::uint8_t* out, std::int64_t n, std::int64_t offset) {
  std::int64_t done = 0;
  while (done < n) {
    const ssize_t got = pread(fd, out + done, static_cast<std::size_t>(n - done), offset + done);
    if (got < 0 && errno == EINTR) continue;
    // An error drops the count of bytes already read, unlike in WriteAt.
    if (got < 0) return -1;
    if (got == 0) break;
    done += got;
  }
  return done;
}

std::int64_t PatchFileIo::WriteAt(int fd, const std::uint8_t* data, std::int64_t n,
                                  std::int64_t offset) {
  std::int64_t done = 0;
  while (done < n) {
    const ssize_t put = pwrite(fd, data + done, static_cast<std::size_t>(n - done), offset + done);
    if (put < 0 && errno == EINTR) continue;
    // A failure after some bytes were written returns their count, so callers must compare the
    // result with `n`.
    if (put <= 0) return done > 0 ? done : -1;
    done += put;
  }
  return done;
}
