#pragma once

#include <cstdint>
#include <vector>

namespace patch_writer {

// Lays out an inflated patch: the 32-byte head ("BSDIFN40", control length, diff length, new
// size), the control triples, the diff block and the extra block. The parts are taken as
// given, so tests can also lay out patches that no diff would make.
class PatchLayout {
 public:
  // Numbers the patch can carry: the applier reads 32 bits of magnitude.
  static constexpr std::int64_t kMaxNumber = 2147483647;

  // Sign and magnitude, little-endian, sign in bit 7 of byte 7.
  static void EncodeNumber(std::int64_t value, std::uint8_t* out);

  void AddControl(std::int64_t diff_length, std::int64_t extra_length, std::int64_t old_seek);
  void AppendDiff(const std::uint8_t* bytes, std::int64_t count);
  void AppendDiffByte(std::uint8_t byte) { diff_.push_back(byte); }
  void AppendExtra(const std::uint8_t* bytes, std::int64_t count);

  [[nodiscard]] std::vector<std::uint8_t> Build(std::int64_t new_size) const;

 private:
  std::vector<std::uint8_t> control_;
  std::vector<std::uint8_t> diff_;
  std::vector<std::uint8_t> extra_;
};

}  // namespace patch_writer
