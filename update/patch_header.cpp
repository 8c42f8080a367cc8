/*
 * Decodes and tests the head of an inflated patch; Parse combines the magic test, Decode and the
 * sign test.
 */
#include "update/patch_header.h"

#include <cstring>

std::int64_t PatchHeader::DecodeNumber(const std::uint8_t* bytes) {
  std::uint32_t magnitude =
      static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
      static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  // Bytes 05 00 00 00 00 00 00 80 give 5, then 4294967291, which the cast below turns into -5.
  if (bytes[7] & 0x80) magnitude = 0u - magnitude;
  return static_cast<std::int32_t>(magnitude);
}

bool PatchHeader::HasMagic(const std::uint8_t* bytes) {
  return std::memcmp(bytes, "BSDIFN40", 8) == 0;
}

PatchHeader PatchHeader::Decode(const std::uint8_t* head) {
  PatchHeader header;
  header.control_length = DecodeNumber(head + 8);
  header.diff_length = DecodeNumber(head + 16);
  header.new_size = DecodeNumber(head + 24);
  return header;
}

bool PatchHeader::Parse(const std::uint8_t* patch, std::int64_t length) {
  // The length is tested first because the magic test and Decode read up to byte 31.
  if (length < kSize || !HasMagic(patch)) return false;
  *this = Decode(patch);
  return HasNoNegative();
}
