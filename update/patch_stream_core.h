#pragma once

#include <cstdint>
#include <memory>

class PatchCursor;
class PatchSource;

// Applies a patch from open files, writing the new file step by step in pieces so that memory
// use does not grow with the file size. Reads PatchCancelRequested between pieces and steps.
class PatchStreamCore {
 public:
  static constexpr std::int64_t kPieceSize = 52428800;  // 50 MiB
  // Old bytes are read and added in chunks of at most this size.
  static constexpr std::int64_t kOldChunkSize = 4 * 1024 * 1024;

  explicit PatchStreamCore(std::int64_t piece_size = kPieceSize);

  // Builds `new_size` bytes into `new_fd` from `old_fd` (`old_size` bytes) and `patch`; both
  // files are borrowed. The diff steps are written first, then the extra steps, so each part
  // of the patch is read once. Returns 0; -6 bad header; -7 every step succeeded but the rest
  // of the patch does not end soundly at its length; -8/-9 diff/extra block starts beyond the
  // patch; -10/-11 work buffers cannot be allocated; -12 with `status` set when a step fails:
  // -1 control block ends, -2 step out of bounds, -3 diff step failed, -4 extra step out of
  // bounds, -5 extra step failed, -6 cancelled.
  [[nodiscard]] int Run(int old_fd, std::int64_t old_size, int new_fd, std::int64_t new_size,
                        const PatchSource& patch, int* status);

 private:
  // Every diff step in order, with every check of the steps; counts the steps and the diff
  // bytes they use. Returns 0 or the status of the first failure.
  int DiffPass(const PatchSource& patch, PatchCursor& diff, std::int64_t new_size,
               std::int64_t extra_length, std::int64_t* steps, std::int64_t* diff_used);
  // The extra steps of the first `steps` steps; 0, -5 or -6.
  int ExtraPass(const PatchSource& patch, PatchCursor& extra, std::int64_t steps);
  // Reads and drops `count` bytes of `block`.
  bool Skip(PatchCursor& block, std::int64_t count);

  // Writes `count` bytes from `block` to the new file at `new_offset`, adding the old file
  // from `old_pos` when `with_old`. Returns count; -1 when a full piece fails or the patch is
  // cancelled, -2 when the remaining part fails.
  std::int64_t PatchCopyStep(PatchCursor& block, std::int64_t count, std::int64_t new_offset,
                             std::int64_t old_pos, bool with_old);

  // One piece of `n` bytes. Returns n; -1 block ends, -2/-3 old file read error/short,
  // -4/-5 new file write error/short.
  std::int64_t PatchWritePiece(PatchCursor& block, std::int64_t n, std::int64_t new_offset,
                               std::int64_t old_pos, bool with_old);

  // Adds the old bytes that overlap [old_pos, old_pos + n) to the piece; 0, -2 or -3.
  int AddOldBytes(std::int64_t n, std::int64_t old_pos);

  std::int64_t piece_size_;
  int old_fd_ = -1;
  std::int64_t old_size_ = 0;
  int new_fd_ = -1;
  std::unique_ptr<std::uint8_t[]> piece_;
  std::unique_ptr<std::uint8_t[]> old_chunk_;
  std::int64_t old_chunk_size_ = 0;
};
