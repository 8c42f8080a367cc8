#pragma once

#include <cstdint>

#include "update/patch_cursor.h"

// A cursor over a patch held wholly in memory.
class MemoryPatchCursor : public PatchCursor {
 public:
  // Borrows `data`, which must outlive the cursor.
  MemoryPatchCursor(const std::uint8_t* data, std::int64_t length, std::int64_t offset);

  [[nodiscard]] std::int64_t Read(std::uint8_t* out, std::int64_t count) override;

 private:
  const std::uint8_t* data_;
  std::int64_t length_;
  std::int64_t position_;
};
