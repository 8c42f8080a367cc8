/*
 * Produces the inflated bytes in order while reading the packed ones from the file in chunks. Read
 * first discards what is still to be skipped, then fills the caller's buffer through Inflate,
 * which calls FillInput whenever zlib has used up its input. A failed Read is final: the cursor
 * answers -1 from then on. EndsExactly makes sense only after all declared bytes have been read,
 * which ReadsToSoundEnd sees to.
 */
#include "update/inflating_patch_cursor.h"

#include <algorithm>
#include <climits>

#include "update/patch_file_io.h"

namespace {

constexpr std::size_t kInputChunk = 256 * 1024;
constexpr std::int64_t kSkipChunk = 256 * 1024;

}  // namespace

// A zlib stream cannot be entered in the middle, so the offset is only noted here and the first
// Read pays for it by inflating and discarding that many bytes.
InflatingPatchCursor::InflatingPatchCursor(int fd, std::int64_t packed_offset,
                                           std::int64_t packed_size, std::int64_t raw_size,
                                           std::int64_t offset)
    : fd_(fd),
      packed_end_(packed_offset + packed_size),
      next_packed_(packed_offset),
      raw_size_(raw_size),
      skip_(std::clamp<std::int64_t>(offset, 0, raw_size)),
      input_(kInputChunk) {
  initialised_ = inflateInit(&stream_) == Z_OK;
  failed_ = !initialised_;
}

InflatingPatchCursor::~InflatingPatchCursor() {
  if (initialised_) inflateEnd(&stream_);
}

std::unique_ptr<InflatingPatchCursor> InflatingPatchCursor::Clone(std::int64_t skip) const {
  if (failed_) return nullptr;
  std::unique_ptr<InflatingPatchCursor> copy(new InflatingPatchCursor());
  // zlib takes the source of a copy as non-const but does not change it.
  if (inflateCopy(&copy->stream_, const_cast<z_stream*>(&stream_)) != Z_OK) return nullptr;
  copy->initialised_ = true;
  copy->fd_ = fd_;
  copy->packed_end_ = packed_end_;
  copy->next_packed_ = next_packed_;
  copy->raw_size_ = raw_size_;
  copy->position_ = position_;
  // Counted from position_, so it includes what this cursor has yet to discard: position_ 100,
  // skip_ 20 and skip 30 give 50, and the copy starts at byte 150.
  copy->skip_ = std::clamp<std::int64_t>(skip_ + skip, 0, raw_size_ - position_);
  copy->input_ = input_;
  // The copied state still points into this cursor's input buffer.
  copy->stream_.next_in =
      stream_.next_in ? copy->input_.data() + (stream_.next_in - input_.data()) : nullptr;
  return copy;
}

bool InflatingPatchCursor::FillInput() {
  const std::int64_t want =
      std::min<std::int64_t>(static_cast<std::int64_t>(input_.size()), packed_end_ - next_packed_);
  if (want <= 0) return false;
  const std::int64_t got = PatchFileIo::ReadAt(fd_, input_.data(), want, next_packed_);
  if (got <= 0) return false;
  next_packed_ += got;
  stream_.next_in = input_.data();
  stream_.avail_in = static_cast<uInt>(got);
  return true;
}

std::int64_t InflatingPatchCursor::Inflate(std::uint8_t* out, std::int64_t count) {
  std::int64_t produced = 0;
  while (produced < count) {
    if (stream_.avail_in == 0 && !FillInput()) return -1;
    // avail_out is an unsigned int, so a larger request is served in several rounds.
    const std::int64_t room = std::min<std::int64_t>(count - produced, UINT_MAX);
    stream_.next_out = out + produced;
    stream_.avail_out = static_cast<uInt>(room);
    const int result = inflate(&stream_, Z_NO_FLUSH);
    produced += room - stream_.avail_out;
    // The end of the stream is accepted here only together with the last byte asked for.
    if (result == Z_STREAM_END && produced < count) return -1;
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) return -1;
    // With input and room left, a buffer error means the stream cannot go on.
    if (result == Z_BUF_ERROR && stream_.avail_in != 0) return -1;
  }
  // Reached only when all the bytes were made. A failed call leaves position_ behind the
  // inflater's real place, which is why Read never resumes after one.
  position_ += produced;
  return produced;
}

std::int64_t InflatingPatchCursor::Read(std::uint8_t* out, std::int64_t count) {
  if (failed_) return -1;
  if (skip_ > 0) {
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(std::min(skip_, kSkipChunk)));
    while (skip_ > 0) {
      const std::int64_t n =
          std::min<std::int64_t>(skip_, static_cast<std::int64_t>(scratch.size()));
      if (Inflate(scratch.data(), n) != n) {
        failed_ = true;
        return -1;
      }
      skip_ -= n;
    }
  }
  // With 10 bytes left, a count of 64 reads 10 and the next call returns 0, which is the normal
  // end and no failure.
  const std::int64_t n = std::clamp<std::int64_t>(count, 0, raw_size_ - position_);
  if (n > 0 && Inflate(out, n) != n) {
    failed_ = true;
    return -1;
  }
  return n;
}

bool InflatingPatchCursor::ReadsToSoundEnd() {
  std::vector<std::uint8_t> scratch(static_cast<std::size_t>(kSkipChunk));
  if (Read(scratch.data(), 0) < 0) return false;  // takes the bytes still to be skipped
  while (position_ < raw_size_) {
    const std::int64_t n = std::min<std::int64_t>(raw_size_ - position_, kSkipChunk);
    if (Read(scratch.data(), n) != n) return false;
  }
  return EndsExactly();
}

bool InflatingPatchCursor::EndsExactly() {
  if (failed_ || skip_ > 0 || position_ != raw_size_) return false;
  // One byte of room: a longer stream fills it, a stream that ends here reports its end.
  std::uint8_t probe;
  for (;;) {
    stream_.next_out = &probe;
    stream_.avail_out = 1;
    const int result = inflate(&stream_, Z_NO_FLUSH);
    if (result == Z_STREAM_END) return stream_.avail_out == 1;
    if (stream_.avail_out == 0) return false;
    if (result != Z_OK && result != Z_BUF_ERROR) return false;
    // The checksum that closes the stream may still lie unread in the file after the last data
    // byte.
    if (stream_.avail_in == 0 && !FillInput()) return false;
  }
}
