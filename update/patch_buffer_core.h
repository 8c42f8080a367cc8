#pragma once

#include <cstdint>
#include <string>

// Applies an inflated patch with old and new file wholly in memory. `new_data` must hold
// `new_size` bytes, which must equal the size the patch declares. Returns 0, or -1 with why
// the patch was refused in `reason` when one is given.
[[nodiscard]] int PatchBufferCore(const std::uint8_t* old_data, std::int64_t old_size,
                                  std::uint8_t* new_data, std::int64_t new_size,
                                  const std::uint8_t* patch, std::int64_t patch_length,
                                  std::string* reason = nullptr);
