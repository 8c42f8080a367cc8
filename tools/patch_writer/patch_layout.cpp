#include "tools/patch_writer/patch_layout.h"

#include <cstring>

namespace patch_writer {

void PatchLayout::EncodeNumber(std::int64_t value, std::uint8_t* out) {
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) {
    out[i] = static_cast<std::uint8_t>(magnitude & 0xff);
    magnitude >>= 8;
  }
  if (value < 0) out[7] |= 0x80;
}

void PatchLayout::AddControl(std::int64_t diff_length, std::int64_t extra_length,
                             std::int64_t old_seek) {
  for (const std::int64_t number : {diff_length, extra_length, old_seek}) {
    std::uint8_t bytes[8];
    EncodeNumber(number, bytes);
    control_.insert(control_.end(), bytes, bytes + 8);
  }
}

void PatchLayout::AppendDiff(const std::uint8_t* bytes, std::int64_t count) {
  diff_.insert(diff_.end(), bytes, bytes + count);
}

void PatchLayout::AppendExtra(const std::uint8_t* bytes, std::int64_t count) {
  extra_.insert(extra_.end(), bytes, bytes + count);
}

std::vector<std::uint8_t> PatchLayout::Build(std::int64_t new_size) const {
  std::vector<std::uint8_t> patch(32);
  std::memcpy(patch.data(), "BSDIFN40", 8);
  EncodeNumber(static_cast<std::int64_t>(control_.size()), patch.data() + 8);
  EncodeNumber(static_cast<std::int64_t>(diff_.size()), patch.data() + 16);
  EncodeNumber(new_size, patch.data() + 24);
  patch.reserve(32 + control_.size() + diff_.size() + extra_.size());
  patch.insert(patch.end(), control_.begin(), control_.end());
  patch.insert(patch.end(), diff_.begin(), diff_.end());
  patch.insert(patch.end(), extra_.begin(), extra_.end());
  return patch;
}

}  // namespace patch_writer
