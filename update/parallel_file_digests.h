// Digests many files at once on the hash pool.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HashPool;

struct FileDigestResult {
  std::string path;
  bool read = false;  // false: the file could not be opened or read; digest and size are unset
  std::string digest;
  int64_t size = 0;
};

// Digests every file of `paths` on `pool` and hands each result to `onEach` on the calling
// thread, in the order the digests are ready; returns once every file is done.
void DigestFilesInParallel(HashPool& pool, const std::vector<std::string>& paths,
                           const std::function<void(const FileDigestResult&)>& onEach);
