/*
 * Opens cursors over one borrowed buffer, each with its own position, so they can be read
 * independently.
 */
#include "update/memory_patch_source.h"

#include "update/memory_patch_cursor.h"

MemoryPatchSource::MemoryPatchSource(const std::uint8_t* data, std::int64_t length)
    : data_(data), length_(length) {}

std::unique_ptr<PatchCursor> MemoryPatchSource::OpenCursor(std::int64_t offset) const {
  return std::make_unique<MemoryPatchCursor>(data_, length_, offset);
}
