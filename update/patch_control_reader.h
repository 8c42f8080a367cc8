#pragma once

#include <cstdint>

class PatchCursor;

// One step of a patch: `diff_length` bytes of the new file are made from the diff block plus
// the old file, then `extra_length` bytes are copied from the extra block, then the old
// position moves on by diff_length + old_seek.
struct PatchControl {
  std::int64_t diff_length = 0;
  std::int64_t extra_length = 0;
  std::int64_t old_seek = 0;
};

// Reads the control block's triples one after another.
class PatchControlReader {
 public:
  // Borrows `cursor`, placed at the start of the control block.
  explicit PatchControlReader(PatchCursor& cursor) : cursor_(cursor) {}

  // False when fewer than 8 bytes are left for one of the three numbers, or the patch cannot
  // be read.
  [[nodiscard]] bool Next(PatchControl* control);

 private:
  PatchCursor& cursor_;
};
