#pragma once

#include <cstdint>
#include <memory>

#include "update/patch_cursor.h"

// An inflated patch that hands out independent read positions, one per block.
class PatchSource {
 public:
  virtual ~PatchSource() = default;

  [[nodiscard]] virtual std::int64_t Length() const = 0;

  // A cursor at `offset`, 0 <= offset <= Length().
  [[nodiscard]] virtual std::unique_ptr<PatchCursor> OpenCursor(std::int64_t offset) const = 0;
};
