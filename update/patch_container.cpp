/*
 * Opens a packed patch and gives its inflated bytes either through cursors or as one buffer. Open
 * comes first, since it sets the descriptor and the two sizes that the rest works from. Verify
 * then inflates the stream once and leaves checkpoints, which OpenCursor clones to reach later
 * offsets sooner. ReadPatchContainer needs no checkpoints: it opens a container of its own and
 * inflates everything in one read.
 */
#include "update/patch_container.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>

#include "update/inflating_patch_cursor.h"
#include "update/patch_file_io.h"
#include "update/patch_header.h"

namespace {

// Deflate gives at most 258 bytes for the two shortest codes (two bits): 1032 per byte.
constexpr std::int64_t kMaxInflateRatio = 1032;
// Bounds the scratch buffer of Discard, so skipping a large block does not take memory of its
// size.
constexpr std::int64_t kVerifyChunk = 1024 * 1024;

// Reads a little-endian unsigned 32-bit number at `offset`: 0, -1 on a read error, -2 short.
int ReadU32(int fd, std::int64_t offset, std::int64_t* value) {
  std::uint8_t bytes[4];
  const std::int64_t got = PatchFileIo::ReadAt(fd, bytes, sizeof bytes, offset);
  if (got < 0) return -1;
  if (got < static_cast<std::int64_t>(sizeof bytes)) return -2;
  *value = static_cast<std::int64_t>(
      static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
      static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
  return 0;
}

}  // namespace

// Defined here, where InflatingPatchCursor is a complete type: the header only declares it, and
// destroying the checkpoints needs its destructor.
PatchContainer::PatchContainer() = default;
PatchContainer::~PatchContainer() = default;

int PatchContainer::Open(int fd) {
  fd_ = fd;
  if (const int result = ReadU32(fd, 0, &raw_size_); result != 0) return result;
  // Shifts ReadU32's -1 and -2 to -3 and -4, so the caller can tell which of the two sizes failed.
  if (const int result = ReadU32(fd, 4, &packed_size_); result != 0) return result - 2;
  struct stat info;
  if (fstat(fd, &info) != 0) return -5;
  // Only too few packed bytes are refused; a file that goes on after the stream passes.
  if (static_cast<std::int64_t>(info.st_size) - kHeadSize < packed_size_) return -6;
  return 0;
}

bool PatchContainer::RawSizeIsPlausible() const {
  // For example, 10 packed bytes allow a raw size of at most 10320. Both sizes are below 2^32, so
  // the product fits in 64 bits.
  return raw_size_ <= packed_size_ * kMaxInflateRatio;
}

bool PatchContainer::Discard(InflatingPatchCursor& cursor, std::int64_t count) {
  std::vector<std::uint8_t> scratch(static_cast<std::size_t>(std::min(kVerifyChunk, count)));
  for (std::int64_t left = count; left > 0;) {
    const std::int64_t n = std::min(left, static_cast<std::int64_t>(scratch.size()));
    if (cursor.Read(scratch.data(), n) != n) return false;
    left -= n;
  }
  return true;
}

bool PatchContainer::Verify(std::uint8_t* head, std::int64_t head_size) {
  checkpoints_.clear();
  if (!RawSizeIsPlausible()) return false;
  InflatingPatchCursor cursor(fd_, kHeadSize, packed_size_, raw_size_, 0);
  const std::int64_t head_length = std::min(head_size, raw_size_);
  if (cursor.Read(head, head_length) != head_length) return false;
  PatchHeader header;
  // A head that does not parse does not fail Verify; it only means that no checkpoints are kept.
  if (header.Parse(head, raw_size_)) {
    for (const std::int64_t block_start : {header.DiffStart(), header.ExtraStart()}) {
      // The extra block never starts before the diff block, so once one start is past the end the
      // next is too.
      if (block_start > raw_size_) break;
      if (!Discard(cursor, block_start - cursor.position())) return false;
      // A failed clone is left out without an error, as OpenCursor can begin from an earlier
      // point.
      if (auto checkpoint = cursor.Clone(0)) checkpoints_.push_back(std::move(checkpoint));
    }
  }
  return Discard(cursor, raw_size_ - cursor.position()) && cursor.EndsExactly();
}

std::unique_ptr<PatchCursor> PatchContainer::OpenCursor(std::int64_t offset) const {
  // Goes from the last checkpoint back. With checkpoints at 132 and 632, offset 700 clones the
  // second and moves on 68 bytes, while offset 32 finds none and inflates from the start.
  for (auto checkpoint = checkpoints_.rbegin(); checkpoint != checkpoints_.rend(); ++checkpoint) {
    const std::int64_t start = (*checkpoint)->position();
    if (start > offset) continue;
    if (auto cursor = (*checkpoint)->Clone(offset - start)) return cursor;
  }
  return std::make_unique<InflatingPatchCursor>(fd_, kHeadSize, packed_size_, raw_size_, offset);
}

int ReadPatchContainer(int fd, std::vector<std::uint8_t>& patch, std::int64_t& length) {
  PatchContainer container;
  if (const int result = container.Open(fd); result != 0) return result;
  // Must come before the resize, which takes its size from the file.
  if (!container.RawSizeIsPlausible()) return -7;
  std::vector<std::uint8_t> inflated;
  try {
    inflated.resize(static_cast<std::size_t>(container.raw_size()));
  } catch (const std::bad_alloc&) {
    return -7;
  }
  InflatingPatchCursor cursor(fd, PatchContainer::kHeadSize, container.packed_size(),
                              container.raw_size(), 0);
  if (cursor.Read(inflated.data(), container.raw_size()) != container.raw_size() ||
      !cursor.EndsExactly()) {
    return -7;
  }
  // The outputs are set only here, so a failed call leaves both as they were.
  patch = std::move(inflated);
  length = container.raw_size();
  return 1;
}
