/*
 * Rebuilds the new file in the caller's buffer from the old file and an inflated patch. After the
 * header checks, three cursors walk the control, diff and extra blocks side by side, and each
 * control triple says how many bytes to take from the other two. Lengths are tested against the
 * room left before anything is copied, so a refused patch can leave the buffer partly filled but
 * not overrun.
 */
#include "update/patch_buffer_core.h"

#include <algorithm>
#include <string>
#include <utility>

#include "update/memory_patch_cursor.h"
#include "update/patch_control_reader.h"
#include "update/patch_header.h"

namespace {

int Refuse(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
  return -1;
}

}  // namespace

int PatchBufferCore(const std::uint8_t* old_data, std::int64_t old_size, std::uint8_t* new_data,
                    std::int64_t new_size, const std::uint8_t* patch, std::int64_t patch_length,
                    std::string* reason) {
  const auto Corrupt = [reason] { return Refuse(reason, "Corrupt patch\n"); };
  if (patch_length < PatchHeader::kSize) return Refuse(reason, "fread(patchfile)");
  if (!PatchHeader::HasMagic(patch)) return Corrupt();
  const PatchHeader header = PatchHeader::Decode(patch);
  if (header.new_size != new_size) return Refuse(reason, "Corrupt param of newsize\n");
  if (!header.HasNoNegative()) return Corrupt();
  // A start equal to the patch length passes and means an empty block; the test for negatives
  // above keeps both starts at 32 or more.
  for (const std::int64_t start : {header.DiffStart(), header.ExtraStart()}) {
    if (start > patch_length) {
      return Refuse(reason, "fseeko(patchfile, " + std::to_string(start) + ")");
    }
  }

  MemoryPatchCursor control_cursor(patch, patch_length, PatchHeader::kSize);
  MemoryPatchCursor diff(patch, patch_length, header.DiffStart());
  MemoryPatchCursor extra(patch, patch_length, header.ExtraStart());
  PatchControlReader controls(control_cursor);
  std::int64_t old_pos = 0;
  std::int64_t new_pos = 0;
  while (new_pos < new_size) {
    PatchControl step;
    // A step with both lengths 0 leaves new_pos where it is but uses up 24 bytes, so the loop
    // still ends when the patch runs out.
    if (!controls.Next(&step)) return Corrupt();
    if (step.diff_length < 0 || step.extra_length < 0 || new_pos + step.diff_length > new_size) {
      return Corrupt();
    }
    if (diff.Read(new_data + new_pos, step.diff_length) != step.diff_length) return Corrupt();
    // Only the part of the step that overlaps the old file takes old bytes.
    const std::int64_t first = std::max<std::int64_t>(0, -old_pos);
    // With old_pos -3, diff_length 10 and old_size 100, i runs from 3 to 9 and bytes 0 to 2 stay
    // plain diff bytes.
    const std::int64_t last = std::min(step.diff_length, old_size - old_pos);
    for (std::int64_t i = first; i < last; ++i) {
      new_data[new_pos + i] =
          static_cast<std::uint8_t>(new_data[new_pos + i] + old_data[old_pos + i]);
    }
    new_pos += step.diff_length;
    if (new_pos + step.extra_length > new_size) return Corrupt();
    if (extra.Read(new_data + new_pos, step.extra_length) != step.extra_length) return Corrupt();
    new_pos += step.extra_length;
    old_pos += step.diff_length + step.old_seek;
  }
  return 0;
}
