#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "update/patch_source.h"

class InflatingPatchCursor;

// A ".patch" file: raw size (unsigned 32-bit, little-endian), packed size (the same), then a
// zlib stream of `packed size` bytes that inflates to exactly `raw size` bytes of patch.
class PatchContainer : public PatchSource {
 public:
  static constexpr std::int64_t kHeadSize = 8;

  PatchContainer();
  ~PatchContainer() override;
  PatchContainer(const PatchContainer&) = delete;
  PatchContainer& operator=(const PatchContainer&) = delete;

  // Reads the container head from `fd` (borrowed, kept open while the container is used):
  // 0 on success; -1/-2 raw size unreadable/short, -3/-4 packed size unreadable/short,
  // -5/-6 packed bytes unreadable/short.
  [[nodiscard]] int Open(int fd);

  [[nodiscard]] std::int64_t raw_size() const { return raw_size_; }
  [[nodiscard]] std::int64_t packed_size() const { return packed_size_; }

  // False when `raw size` is more than any zlib stream of `packed size` bytes can give, so
  // no buffer is ever sized from an impossible header.
  [[nodiscard]] bool RawSizeIsPlausible() const;

  // Inflates the whole stream once, checking it ends exactly at the raw size with a correct
  // checksum, and copies its first min(head_size, raw size) bytes to `head`. On the way it
  // keeps the inflater's state at the starts of the diff and extra blocks, from which later
  // cursors start instead of inflating the patch again from its beginning.
  [[nodiscard]] bool Verify(std::uint8_t* head, std::int64_t head_size);

  [[nodiscard]] std::int64_t Length() const override { return raw_size_; }
  [[nodiscard]] std::unique_ptr<PatchCursor> OpenCursor(std::int64_t offset) const override;

 private:
  // Inflates `count` bytes of `cursor`, discarding them.
  [[nodiscard]] static bool Discard(InflatingPatchCursor& cursor, std::int64_t count);

  int fd_ = -1;
  std::int64_t raw_size_ = 0;
  std::int64_t packed_size_ = 0;
  std::vector<std::unique_ptr<InflatingPatchCursor>> checkpoints_;  // by rising position
};

// Reads and inflates the container in `fd` into `patch`, with `length` its raw size.
// Returns 1 on success; -1 to -6 as PatchContainer::Open; -7 when the stream cannot be
// inflated or does not inflate to exactly the raw size.
[[nodiscard]] int ReadPatchContainer(int fd, std::vector<std::uint8_t>& patch,
                                     std::int64_t& length);
