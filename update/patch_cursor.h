#pragma once

#include <cstdint>

// A read position in an inflated patch. Reads run from the position towards the end of the
// patch and stop there: a block's reads are not stopped at the start of the next block.
class PatchCursor {
 public:
  virtual ~PatchCursor() = default;

  // Copies up to `count` bytes to `out` and advances; returns the number copied (fewer than
  // `count` only at the end of the patch), or -1 when the patch data cannot be read.
  [[nodiscard]] virtual std::int64_t Read(std::uint8_t* out, std::int64_t count) = 0;

  // Reads the rest of the patch and says whether it ends exactly at its declared length,
  // intact. A patch held in memory was checked when it was read.
  [[nodiscard]] virtual bool ReadsToSoundEnd() { return true; }
};
