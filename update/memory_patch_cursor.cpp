/*
 * Copies the next bytes of a borrowed buffer and moves on. Reads are cut at the end: at position 8
 * of 10, a count of 5 gives 2, then 0.
 */
#include "update/memory_patch_cursor.h"

#include <algorithm>
#include <cstring>

MemoryPatchCursor::MemoryPatchCursor(const std::uint8_t* data, std::int64_t length,
                                     std::int64_t offset)
    : data_(data), length_(length), position_(std::clamp<std::int64_t>(offset, 0, length)) {}

std::int64_t MemoryPatchCursor::Read(std::uint8_t* out, std::int64_t count) {
  const std::int64_t n = std::clamp<std::int64_t>(count, 0, length_ - position_);
  if (n > 0) std::memcpy(out, data_ + position_, static_cast<std::size_t>(n));
  position_ += n;
  return n;
}
