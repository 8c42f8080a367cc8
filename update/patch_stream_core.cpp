/*
 * Builds the new file piece by piece, holding only one piece of it and one chunk of the old file
 * in memory. Run checks the header, then DiffPass writes the diff part of every step and ExtraPass
 * fills the gaps left between them. Both passes go through PatchCopyStep and PatchWritePiece,
 * which share the piece buffer, and they write at explicit offsets, so the order of the writes
 * does not matter. ExtraPass relies on DiffPass having checked the same control triples.
 */
#include "update/patch_stream_core.h"

#include <algorithm>
#include <new>

#include "update/patch_cancel_flag.h"
#include "update/patch_control_reader.h"
#include "update/patch_cursor.h"
#include "update/patch_file_io.h"
#include "update/patch_header.h"
#include "update/patch_source.h"

// `piece_size` must be above 0, since PatchCopyStep divides by it.
PatchStreamCore::PatchStreamCore(std::int64_t piece_size) : piece_size_(piece_size) {}

int PatchStreamCore::Run(int old_fd, std::int64_t old_size, int new_fd, std::int64_t new_size,
                         const PatchSource& patch, int* status) {
  const std::int64_t length = patch.Length();
  std::uint8_t head[PatchHeader::kSize];
  PatchHeader header;
  if (length < PatchHeader::kSize ||
      patch.OpenCursor(0)->Read(head, PatchHeader::kSize) != PatchHeader::kSize ||
      !header.Parse(head, length) || new_size < 0) {
    return -6;
  }
  // `status` is not written on this or any other return before DiffPass.
  if (header.DiffStart() > length) return -8;
  if (header.ExtraStart() > length) return -9;

  old_chunk_size_ = std::min(piece_size_, kOldChunkSize);
  // The nothrow form gives null when memory runs out, so the failure becomes a result code instead
  // of an exception.
  piece_.reset(new (std::nothrow) std::uint8_t[piece_size_]);
  if (!piece_) return -10;
  old_chunk_.reset(new (std::nothrow) std::uint8_t[old_chunk_size_]);
  if (!old_chunk_) return -11;
  old_fd_ = old_fd;
  old_size_ = old_size;
  new_fd_ = new_fd;

  // Two passes over the steps, so the patch is inflated once from its start to its end: first
  // every diff step, then every extra step, whose block follows the diff block.
  const std::unique_ptr<PatchCursor> diff = patch.OpenCursor(header.DiffStart());
  std::int64_t steps = 0;
  std::int64_t diff_used = 0;
  *status = DiffPass(patch, *diff, new_size, length - header.ExtraStart(), &steps, &diff_used);
  bool sound = true;
  if (*status == 0) {
    // The diff block's cursor goes on into the extra block, unless the diff steps read past it.
    std::unique_ptr<PatchCursor> extra;
    // With a diff block of 1000 bytes and 900 used, 100 are skipped and the cursor stands at the
    // extra block. With 1040 used the result is -40, the cursor is already too far on, and a new
    // one is opened.
    const std::int64_t unused = header.diff_length - diff_used;
    if (unused < 0 || !Skip(*diff, unused)) {
      extra = patch.OpenCursor(header.ExtraStart());
    }
    *status = ExtraPass(patch, extra ? *extra : *diff, steps);
    // Comes after both passes because it reads the patch to its end; when it fails, the new file
    // has already been written in full.
    sound = *status != 0 || (extra ? *extra : *diff).ReadsToSoundEnd();
  }
  piece_.reset();
  old_chunk_.reset();
  if (!sound) return -7;
  return *status < 0 ? -12 : 0;
}

// Runs through the control block, writes the diff bytes of each step and leaves room for its extra
// bytes. It also counts the steps and the diff bytes used, which Run needs to place the cursor and
// to bound the second pass.
int PatchStreamCore::DiffPass(const PatchSource& patch, PatchCursor& diff, std::int64_t new_size,
                              std::int64_t extra_length, std::int64_t* steps,
                              std::int64_t* diff_used) {
  const std::unique_ptr<PatchCursor> control_cursor = patch.OpenCursor(PatchHeader::kSize);
  PatchControlReader controls(*control_cursor);
  std::int64_t new_pos = 0;
  std::int64_t old_pos = 0;
  std::int64_t extra_used = 0;
  while (new_pos < new_size) {
    PatchControl step;
    if (!controls.Next(&step)) return -1;
    // Tested before the copy, so no diff byte is written beyond new_size.
    if (step.diff_length < 0 || step.extra_length < 0 || new_pos + step.diff_length > new_size) {
      return -2;
    }
    if (PatchCopyStep(diff, step.diff_length, new_pos, old_pos, true) < 0) return -3;
    if (new_pos + step.diff_length + step.extra_length > new_size) return -4;
    // The extra step of the second pass would run out of patch.
    if (step.extra_length > extra_length - extra_used) return -5;
    if (PatchCancelRequested.load()) return -6;
    extra_used += step.extra_length;
    *diff_used += step.diff_length;
    ++*steps;
    // May become negative or pass the end of the old file; AddOldBytes adds only where the two
    // overlap.
    old_pos += step.diff_length + step.old_seek;
    new_pos += step.diff_length + step.extra_length;
  }
  return 0;
}

// Reads the triples again from the start and stops after `steps`, the number DiffPass accepted, so
// the lengths need no second check.
int PatchStreamCore::ExtraPass(const PatchSource& patch, PatchCursor& extra, std::int64_t steps) {
  const std::unique_ptr<PatchCursor> control_cursor = patch.OpenCursor(PatchHeader::kSize);
  PatchControlReader controls(*control_cursor);
  std::int64_t new_pos = 0;
  for (std::int64_t i = 0; i < steps; ++i) {
    PatchControl step;
    if (!controls.Next(&step)) return -1;
    // The extra bytes go right behind the step's diff bytes: at new_pos 100 with a diff_length of
    // 40 they start at 140.
    if (PatchCopyStep(extra, step.extra_length, new_pos + step.diff_length, 0, false) < 0) {
      return -5;
    }
    if (PatchCancelRequested.load()) return -6;
    new_pos += step.diff_length + step.extra_length;
  }
  return 0;
}

// Reads into the piece buffer and throws the bytes away, so it may only run while no piece is
// waiting to be written.
bool PatchStreamCore::Skip(PatchCursor& block, std::int64_t count) {
  for (std::int64_t left = count; left > 0;) {
    const std::int64_t n = std::min(left, piece_size_);
    if (block.Read(piece_.get(), n) != n) return false;
    left -= n;
  }
  return true;
}

std::int64_t PatchStreamCore::PatchCopyStep(PatchCursor& block, std::int64_t count,
                                            std::int64_t new_offset, std::int64_t old_pos,
                                            bool with_old) {
  // With a piece size of 1000, a count of 2500 gives two full pieces and a rest of 500.
  const std::int64_t full_pieces = count / piece_size_;
  for (std::int64_t i = 0; i < full_pieces; ++i) {
    if (PatchWritePiece(block, piece_size_, new_offset, old_pos, with_old) != piece_size_) {
      return -1;
    }
    new_offset += piece_size_;
    old_pos += piece_size_;
    // A cancel seen here reaches `status` as -3 from DiffPass or -5 from ExtraPass; one seen
    // between steps gives -6.
    if (PatchCancelRequested.load()) return -1;
  }
  const std::int64_t rest = count % piece_size_;
  if (rest > 0 && PatchWritePiece(block, rest, new_offset, old_pos, with_old) != rest) return -2;
  return count;
}

std::int64_t PatchStreamCore::PatchWritePiece(PatchCursor& block, std::int64_t n,
                                              std::int64_t new_offset, std::int64_t old_pos,
                                              bool with_old) {
  // `n` must not exceed piece_size_, the size of the buffer. The old bytes are added in place
  // before the write.
  if (block.Read(piece_.get(), n) != n) return -1;
  if (with_old) {
    if (const int result = AddOldBytes(n, old_pos); result != 0) return result;
  }
  const std::int64_t written = PatchFileIo::WriteAt(new_fd_, piece_.get(), n, new_offset);
  if (written < 0) return -4;
  if (written != n) return -5;
  return n;
}

// With old_pos -3, n 10 and old_size 100, old bytes 0 to 6 are added to piece bytes 3 to 9, and
// the first three stay as read.
int PatchStreamCore::AddOldBytes(std::int64_t n, std::int64_t old_pos) {
  const std::int64_t end = std::min(old_pos + n, old_size_);
  for (std::int64_t from = std::max<std::int64_t>(old_pos, 0); from < end;) {
    const std::int64_t chunk = std::min(end - from, old_chunk_size_);
    const std::int64_t got = PatchFileIo::ReadAt(old_fd_, old_chunk_.get(), chunk, from);
    if (got < 0) return -2;
    // The old file ended before the size that Run was given.
    if (got != chunk) return -3;
    std::uint8_t* target = piece_.get() + (from - old_pos);
    for (std::int64_t i = 0; i < chunk; ++i) {
      target[i] = static_cast<std::uint8_t>(target[i] + old_chunk_[i]);
    }
    from += chunk;
  }
  return 0;
}
