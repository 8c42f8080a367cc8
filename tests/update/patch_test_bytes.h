#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/patch_writer/patch_layout.h"

// Lays out a patch from explicit steps and blocks, for patches no diff would make.
inline std::vector<std::uint8_t> CraftPatch(
    std::int64_t new_size, std::initializer_list<std::initializer_list<std::int64_t>> controls,
    const std::vector<std::uint8_t>& diff, const std::vector<std::uint8_t>& extra) {
  patch_writer::PatchLayout layout;
  for (const auto& control : controls) {
    const std::int64_t* number = control.begin();
    layout.AddControl(number[0], number[1], number[2]);
  }
  layout.AppendDiff(diff.data(), static_cast<std::int64_t>(diff.size()));
  layout.AppendExtra(extra.data(), static_cast<std::int64_t>(extra.size()));
  return layout.Build(new_size);
}

// Overwrites the 8-byte patch number at `offset` with raw bytes, low byte first.
inline void SetNumberBytes(std::vector<std::uint8_t>& patch, std::size_t offset,
                           std::initializer_list<std::uint8_t> bytes) {
  std::size_t i = offset;
  for (const std::uint8_t byte : bytes) patch[i++] = byte;
}
