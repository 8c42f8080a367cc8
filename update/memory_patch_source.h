#pragma once

#include <cstdint>
#include <memory>

#include "update/patch_source.h"

// An inflated patch held wholly in memory.
class MemoryPatchSource : public PatchSource {
 public:
  // Borrows `data`, which must outlive the source and its cursors.
  MemoryPatchSource(const std::uint8_t* data, std::int64_t length);

  [[nodiscard]] std::int64_t Length() const override { return length_; }
  [[nodiscard]] std::unique_ptr<PatchCursor> OpenCursor(std::int64_t offset) const override;

 private:
  const std::uint8_t* data_;
  std::int64_t length_;
};
