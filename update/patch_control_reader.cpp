/*
 * Cuts the control block into steps of 24 bytes, strictly in order; reading the steps again takes
 * a new cursor.
 */
#include "update/patch_control_reader.h"

#include "update/patch_cursor.h"
#include "update/patch_header.h"

bool PatchControlReader::Next(PatchControl* control) {
  constexpr std::int64_t kTripleSize = 3 * PatchHeader::kNumberSize;
  std::uint8_t bytes[kTripleSize];
  // A short read and a read error both end here, with `control` untouched.
  if (cursor_.Read(bytes, kTripleSize) != kTripleSize) return false;
  control->diff_length = PatchHeader::DecodeNumber(bytes);
  control->extra_length = PatchHeader::DecodeNumber(bytes + PatchHeader::kNumberSize);
  control->old_seek = PatchHeader::DecodeNumber(bytes + 2 * PatchHeader::kNumberSize);
  return true;
}
