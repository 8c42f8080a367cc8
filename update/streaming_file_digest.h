// The MD5 of a file that is still being written, computed on the hash pool from the file's
// start as far as its bytes are known to be on disk, so the digest is ready soon after the
// last byte arrives. Once every byte up to the file's size is on disk it also takes whatever
// the file holds past that size: the digest is that of the whole file as it lies on disk.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "base/md5_context.h"

class HashPool;
class MultiWaker;

class StreamingFileDigest : public std::enable_shared_from_this<StreamingFileDigest> {
 public:
  // `waker` (may be null) is woken when the digest is ready.
  StreamingFileDigest(std::string path, int64_t size, HashPool& pool,
                      std::shared_ptr<MultiWaker> waker);
  ~StreamingFileDigest();
  StreamingFileDigest(const StreamingFileDigest&) = delete;
  StreamingFileDigest& operator=(const StreamingFileDigest&) = delete;

  // Any thread: bytes [0, end) of the file are on disk and stay as they are; `end` only grows
  // and reaches the file's size last.
  void Extend(int64_t end);
  // Any thread: stops the work at the next piece; no result follows.
  void Cancel();
  // Any thread: true once the digest is ready, with `digest` the 32-digit text, or empty when
  // the file could not be read.
  bool TakeResult(std::string& digest);

 private:
  // One pool job: digests what is on disk, then leaves until Extend schedules it again.
  void Work();
  // Pool thread: reads and digests [hashed, until), or to the end of the file when `until` is
  // negative. False on a read error or a short read before `until`.
  bool DigestUpTo(int64_t until);

  const std::string path;
  const int64_t size;
  HashPool& pool;
  const std::shared_ptr<MultiWaker> waker;

  std::mutex lock;
  int64_t onDisk = 0;      // guarded by lock
  bool scheduled = false;  // guarded by lock: a job runs or waits, and owns the fields below
  bool cancelled = false;  // guarded by lock
  bool done = false;       // guarded by lock
  std::string result;      // guarded by lock

  // Touched only by the one job that `scheduled` allows.
  Md5Context md5;
  int64_t hashed = 0;
  int fd = -1;
};
