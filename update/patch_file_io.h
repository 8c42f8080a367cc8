#pragma once

#include <cstdint>

// Positioned reads and writes for the patch applier, retried after signals and partial
// transfers so that callers see only complete transfers, the end of a file, or an error.
class PatchFileIo {
 public:
  // Reads up to `n` bytes at `offset`; returns the number read (fewer only at the end of the
  // file), or -1 on a read error.
  [[nodiscard]] static std::int64_t ReadAt(int fd, std::uint8_t* out, std::int64_t n,
                                           std::int64_t offset);

  // Writes `n` bytes at `offset`; returns the number written (fewer when the file takes no
  // more), or -1 when nothing could be written.
  [[nodiscard]] static std::int64_t WriteAt(int fd, const std::uint8_t* data, std::int64_t n,
                                            std::int64_t offset);
};
