#pragma once

#include <cstdint>
#include <vector>

namespace patch_writer {

// A run of `length` bytes that the new file at `new_pos` shares with the old file at
// `old_pos`.
struct Match {
  std::int64_t new_pos = 0;
  std::int64_t old_pos = 0;
  std::int64_t length = 0;
};

// Finds long common runs of an old and a new file: the old file's aligned blocks are indexed
// by a rolling hash, the new file is scanned byte by byte where nothing matches, and every
// hit is grown backwards and forwards as far as the bytes agree.
class BlockMatcher {
 public:
  static constexpr std::int64_t kDefaultBlockSize = 32;

  // Borrows `old_data`, which must outlive the matcher.
  BlockMatcher(const std::uint8_t* old_data, std::int64_t old_size,
               std::int64_t block_size = kDefaultBlockSize);

  // Matches in rising, non-overlapping order of new position.
  [[nodiscard]] std::vector<Match> FindMatches(const std::uint8_t* new_data,
                                               std::int64_t new_size) const;

 private:
  [[nodiscard]] std::uint64_t HashOf(const std::uint8_t* bytes) const;
  [[nodiscard]] std::size_t SlotOf(std::uint64_t hash) const;
  // The old position of an aligned block with the same bytes as `bytes`, or -1.
  [[nodiscard]] std::int64_t Lookup(std::uint64_t hash, const std::uint8_t* bytes) const;

  const std::uint8_t* old_data_;
  std::int64_t old_size_;
  std::int64_t block_size_;
  std::uint64_t top_power_ = 1;  // multiplier^(block_size - 1), to roll the oldest byte out
  int slot_bits_ = 0;
  std::vector<std::uint32_t> slots_;  // aligned block number + 1, 0 when empty
};

}  // namespace patch_writer
