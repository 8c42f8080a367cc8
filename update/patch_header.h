#pragma once

#include <cstdint>

// The fixed 32-byte head of an inflated patch: magic "BSDIFN40", then the lengths of the
// control and diff blocks and the size of the new file, each an 8-byte sign-and-magnitude
// number. The control block follows the head, the diff block the control block, and the extra
// block runs from the end of the diff block to the end of the patch.
struct PatchHeader {
  static constexpr std::int64_t kSize = 32;
  static constexpr std::int64_t kNumberSize = 8;

  std::int64_t control_length = 0;
  std::int64_t diff_length = 0;
  std::int64_t new_size = 0;

  // Reads the 32-bit value kept in bytes 0 to 3 of an 8-byte patch number, negated when the
  // sign bit (bit 7 of byte 7) is set. The negation wraps like 32-bit arithmetic, so the
  // result always lies in the signed 32-bit range.
  [[nodiscard]] static std::int64_t DecodeNumber(const std::uint8_t* bytes);

  // True when `bytes` begins with the eight bytes "BSDIFN40".
  [[nodiscard]] static bool HasMagic(const std::uint8_t* bytes);

  // The three numbers of a 32-byte head, whatever its magic.
  [[nodiscard]] static PatchHeader Decode(const std::uint8_t* head);

  // The header test: at least 32 bytes, the magic, and no negative length or size.
  [[nodiscard]] bool Parse(const std::uint8_t* patch, std::int64_t length);

  [[nodiscard]] bool HasNoNegative() const {
    return control_length >= 0 && diff_length >= 0 && new_size >= 0;
  }

  [[nodiscard]] std::int64_t DiffStart() const { return kSize + control_length; }
  [[nodiscard]] std::int64_t ExtraStart() const { return kSize + control_length + diff_length; }
};
