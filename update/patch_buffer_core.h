#pragma once

#include <cstdint>

// Applies an inflated patch with old and new file wholly in memory. `new_data` must hold
// `new_size` bytes, which must equal the size the patch declares. Returns 0, or -1 after
// printing why the patch was refused to standard output.
[[nodiscard]] int PatchBufferCore(const std::uint8_t* old_data, std::int64_t old_size,
                                  std::uint8_t* new_data, std::int64_t new_size,
                                  const std::uint8_t* patch, std::int64_t patch_length);
