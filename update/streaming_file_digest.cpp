/*
 * Computes an MD5 in steps while the file grows. Extend raises the known on-disk end and queues a
 * Work job unless one is already scheduled; Work digests up to that end, looks again, and leaves
 * when it has caught up. On reaching the full size, or on a read failure, it stores the result for
 * TakeResult and wakes the waker. File reads and hashing happen outside the lock, since
 * `scheduled` gives one job sole use of the hash state.
 */
#include "update/streaming_file_digest.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "base/fs_path.h"
#include "update/hash_pool.h"
#include "update/multi_waker.h"

namespace {

constexpr int64_t kPieceSize = 1 << 20;

}  // namespace

StreamingFileDigest::StreamingFileDigest(std::string path, int64_t size, HashPool& pool,
                                         std::shared_ptr<MultiWaker> waker)
    : path(std::move(path)), size(size), pool(pool), waker(std::move(waker)) {}

StreamingFileDigest::~StreamingFileDigest() {
  if (fd >= 0) ::close(fd);
}

void StreamingFileDigest::Extend(int64_t end) {
  {
    std::lock_guard<std::mutex> guard(lock);
    if (cancelled || done || end <= onDisk) return;
    onDisk = std::min(end, size);
    if (scheduled) return;
    scheduled = true;
  }
  // The job holds a shared reference, so the object must be owned by a shared_ptr and outlives its
  // last job.
  pool.Submit([self = shared_from_this()] { self->Work(); });
}

void StreamingFileDigest::Cancel() {
  std::lock_guard<std::mutex> guard(lock);
  cancelled = true;
}

bool StreamingFileDigest::TakeResult(std::string& digest) {
  std::lock_guard<std::mutex> guard(lock);
  if (!done) return false;
  digest = result;
  return true;
}

void StreamingFileDigest::Work() {
  for (;;) {
    int64_t until = 0;
    {
      std::lock_guard<std::mutex> guard(lock);
      // The check and the clearing of `scheduled` share one lock: a concurrent Extend is either
      // seen here or finds the flag false and queues a new job.
      if (cancelled || hashed >= onDisk) {
        scheduled = false;
        return;
      }
      until = onDisk;
    }
    const bool whole = until >= size;
    // The second call, without an end, picks up bytes past the expected size.
    const bool read = DigestUpTo(until) && (!whole || DigestUpTo(-1));
    if (!read || whole) {
      if (read) md5.Finish();
      ::close(fd);
      fd = -1;
      {
        std::lock_guard<std::mutex> guard(lock);
        done = true;
        scheduled = false;
        result = read ? md5.HexDigest() : std::string();
      }
      if (waker) waker->Wake();
      return;
    }
  }
}

bool StreamingFileDigest::DigestUpTo(int64_t until) {
  if (fd < 0) fd = ::open(FsPath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  thread_local std::vector<char> piece(kPieceSize);
  while (until < 0 || hashed < until) {
    {
      std::lock_guard<std::mutex> guard(lock);
      if (cancelled) return false;
    }
    // With 2.5 MiB left the reads ask for 1, 1 and 0.5 MiB.
    const int64_t want = until < 0 ? kPieceSize : std::min(kPieceSize, until - hashed);
    // Reads at an explicit offset, so a later job resumes exactly where `hashed` stands.
    const ssize_t got = ::pread(fd, piece.data(), static_cast<size_t>(want), hashed);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return until < 0;  // the end of the file; early only when a size was asked
    md5.Update(piece.data(), static_cast<size_t>(got));
    hashed += got;
  }
  return true;
}
