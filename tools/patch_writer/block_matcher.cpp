#include "tools/patch_writer/block_matcher.h"

#include <cstring>

namespace patch_writer {

namespace {

constexpr std::uint64_t kMultiplier = 0x100000001b3ULL;
constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15ULL;

}  // namespace

BlockMatcher::BlockMatcher(const std::uint8_t* old_data, std::int64_t old_size,
                           std::int64_t block_size)
    : old_data_(old_data), old_size_(old_size), block_size_(block_size) {
  for (std::int64_t i = 1; i < block_size_; ++i) top_power_ *= kMultiplier;
  const std::int64_t blocks = old_size_ / block_size_;
  slot_bits_ = 10;
  while ((std::int64_t{1} << slot_bits_) < 2 * blocks) ++slot_bits_;
  slots_.assign(std::size_t{1} << slot_bits_, 0);
  for (std::int64_t block = 0; block < blocks; ++block) {
    std::uint32_t& slot = slots_[SlotOf(HashOf(old_data_ + block * block_size_))];
    if (slot == 0) slot = static_cast<std::uint32_t>(block + 1);
  }
}

std::uint64_t BlockMatcher::HashOf(const std::uint8_t* bytes) const {
  std::uint64_t hash = 0;
  for (std::int64_t i = 0; i < block_size_; ++i) hash = hash * kMultiplier + bytes[i];
  return hash;
}

std::size_t BlockMatcher::SlotOf(std::uint64_t hash) const {
  return static_cast<std::size_t>((hash * kSpread) >> (64 - slot_bits_));
}

std::int64_t BlockMatcher::Lookup(std::uint64_t hash, const std::uint8_t* bytes) const {
  const std::uint32_t slot = slots_[SlotOf(hash)];
  if (slot == 0) return -1;
  const std::int64_t old_pos = static_cast<std::int64_t>(slot - 1) * block_size_;
  if (std::memcmp(old_data_ + old_pos, bytes, static_cast<std::size_t>(block_size_)) != 0) {
    return -1;
  }
  return old_pos;
}

std::vector<Match> BlockMatcher::FindMatches(const std::uint8_t* new_data,
                                             std::int64_t new_size) const {
  std::vector<Match> matches;
  std::int64_t free_from = 0;  // new bytes before this belong to an earlier match
  std::int64_t pos = 0;
  while (pos + block_size_ <= new_size) {
    std::uint64_t hash = HashOf(new_data + pos);
    std::int64_t old_pos = Lookup(hash, new_data + pos);
    while (old_pos < 0 && pos + block_size_ < new_size) {
      hash = (hash - new_data[pos] * top_power_) * kMultiplier + new_data[pos + block_size_];
      ++pos;
      old_pos = Lookup(hash, new_data + pos);
    }
    if (old_pos < 0) break;
    Match match{pos, old_pos, block_size_};
    while (match.new_pos > free_from && match.old_pos > 0 &&
           new_data[match.new_pos - 1] == old_data_[match.old_pos - 1]) {
      --match.new_pos;
      --match.old_pos;
      ++match.length;
    }
    while (match.new_pos + match.length < new_size && match.old_pos + match.length < old_size_ &&
           new_data[match.new_pos + match.length] == old_data_[match.old_pos + match.length]) {
      ++match.length;
    }
    matches.push_back(match);
    free_from = match.new_pos + match.length;
    pos = free_from;
  }
  return matches;
}

}  // namespace patch_writer
