#pragma once

#include <zlib.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "update/patch_cursor.h"

// A cursor that inflates a patch container's zlib stream as it reads, so a patch far larger
// than memory can be applied. Each cursor reads the file on its own (pread), so several may
// run over one file at once.
class InflatingPatchCursor : public PatchCursor {
 public:
  // The zlib stream lies at [packed_offset, packed_offset + packed_size) of `fd` (borrowed)
  // and inflates to `raw_size` bytes; the cursor starts at `offset` of the inflated data.
  InflatingPatchCursor(int fd, std::int64_t packed_offset, std::int64_t packed_size,
                       std::int64_t raw_size, std::int64_t offset);
  ~InflatingPatchCursor() override;
  InflatingPatchCursor(const InflatingPatchCursor&) = delete;
  InflatingPatchCursor& operator=(const InflatingPatchCursor&) = delete;

  [[nodiscard]] std::int64_t Read(std::uint8_t* out, std::int64_t count) override;

  // An independent copy that goes on from this cursor's position plus `skip` bytes, so a
  // block can start from a saved position instead of inflating everything before it again.
  // Null when the inflater state cannot be copied.
  [[nodiscard]] std::unique_ptr<InflatingPatchCursor> Clone(std::int64_t skip) const;

  // Inflated bytes read so far, counting those still to be skipped.
  [[nodiscard]] std::int64_t position() const { return position_ + skip_; }

  // Inflates the rest of the stream and says whether it ends exactly, as EndsExactly.
  [[nodiscard]] bool ReadsToSoundEnd() override;

  // True when the cursor has read all `raw_size` bytes and the stream ends right there, with
  // a correct checksum: the inflated size equals the declared one.
  [[nodiscard]] bool EndsExactly();

 private:
  // Inflates up to `count` bytes into `out`; -1 on a read error, a corrupt or truncated
  // stream, or a stream that ends before `raw_size`.
  std::int64_t Inflate(std::uint8_t* out, std::int64_t count);
  bool FillInput();
  InflatingPatchCursor() = default;  // for Clone, which copies the inflater state itself

  int fd_ = -1;
  std::int64_t packed_end_ = 0;
  std::int64_t next_packed_ = 0;  // file offset of the next packed byte to read
  std::int64_t raw_size_ = 0;
  std::int64_t position_ = 0;  // inflated bytes produced so far
  std::int64_t skip_ = 0;      // bytes still to discard before the next read
  bool failed_ = false;
  bool initialised_ = false;
  z_stream stream_{};
  std::vector<std::uint8_t> input_;
};
