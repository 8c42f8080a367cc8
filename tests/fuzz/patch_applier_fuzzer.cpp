// Feeds arbitrary bytes to the patch applier in three shapes: as a ".patch" container file,
// as an inflated patch for both cores, and as an inflated patch packed into a container for
// the streamed core. Whatever the bytes, nothing may read or write out of bounds, and the
// cores must agree on every patch they accept.
//
// Input: byte 0 = old file length L, byte 1 = piece size - 1 (mod 64) in its low six bits,
// then L old bytes, then the patch bytes. With bit 7 of byte 1 set the patch's head is crafted:
// its first six bytes choose the three head numbers (two bytes each, see CraftedNumber), so that
// the block starts pass 2^31 and 2^32 and the new size reaches 2 GiB; the rest follows the head.
// New sizes above kMaxNewSize are only streamed, never allocated.
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "update/memory_patch_source.h"
#include "update/patch_buffer_core.h"
#include "update/patch_container.h"
#include "update/patch_header.h"
#include "update/patch_stream_core.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int64_t kMaxNewSize = 1 << 20;

class MemoryFile {
 public:
  explicit MemoryFile(const Bytes& bytes) : fd_(memfd_create("patch_fuzz", 0)) {
    if (fd_ < 0) std::abort();
    if (!bytes.empty() &&
        write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      std::abort();
    }
  }
  ~MemoryFile() { close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  [[nodiscard]] int fd() const { return fd_; }
  [[nodiscard]] Bytes Contents() const {
    Bytes bytes(static_cast<std::size_t>(lseek(fd_, 0, SEEK_END)));
    if (!bytes.empty() &&
        pread(fd_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
      std::abort();
    }
    return bytes;
  }

 private:
  int fd_;
};

// Whether the streamed core makes the new file from `patch`, whose head is `header`; the file it
// wrote goes to `result` unless that is null (a large new file is written sparsely and is not
// read back). A block that starts beyond the patch must be refused as such, however far beyond
// 2^31 or 2^32 the head's numbers add up.
bool RunStreamed(const Bytes& old_file, const PatchSource& patch, const PatchHeader& header,
                 std::int64_t piece_size, Bytes* result) {
  const MemoryFile old_memory(old_file);
  const MemoryFile new_memory({});
  int status = 0;
  PatchStreamCore core(piece_size);
  const int code = core.Run(old_memory.fd(), static_cast<std::int64_t>(old_file.size()),
                            new_memory.fd(), header.new_size, patch, &status);
  if (code != 0 && (code != -12 || status >= 0)) {
    if (code != -6 && code != -8 && code != -9) std::abort();
  }
  const std::int64_t diff_start = PatchHeader::kSize + header.control_length;
  const std::int64_t extra_start = diff_start + header.diff_length;
  const int refusal = diff_start > patch.Length() ? -8 : extra_start > patch.Length() ? -9 : 0;
  if ((refusal != 0 || code == -8 || code == -9) && code != refusal) std::abort();
  if (result != nullptr) *result = new_memory.Contents();
  return code == 0;
}

// Applies an inflated patch with both cores and checks that they agree. A new size above
// kMaxNewSize only streams: every byte of a new file comes from the diff or the extra block, so
// no patch shorter than its new size may succeed.
void ApplyBothWays(const Bytes& old_file, const Bytes& patch, std::int64_t piece_size) {
  PatchHeader header;
  if (!header.Parse(patch.data(), static_cast<std::int64_t>(patch.size()))) return;
  const bool small = header.new_size <= kMaxNewSize;
  const MemoryPatchSource source(patch.data(), static_cast<std::int64_t>(patch.size()));
  Bytes streamed;
  const bool streamed_ok =
      RunStreamed(old_file, source, header, piece_size, small ? &streamed : nullptr);
  if (small) {
    Bytes in_memory(static_cast<std::size_t>(header.new_size));
    const bool memory_ok =
        PatchBufferCore(old_file.data(), static_cast<std::int64_t>(old_file.size()),
                        in_memory.data(), header.new_size, patch.data(),
                        static_cast<std::int64_t>(patch.size())) == 0;
    if (memory_ok != streamed_ok || (memory_ok && in_memory != streamed)) std::abort();
  } else if (streamed_ok && header.new_size > static_cast<std::int64_t>(patch.size())) {
    std::abort();
  }

  // The same patch inflated piece by piece from a container.
  uLongf packed_size = compressBound(static_cast<uLong>(patch.size()));
  Bytes container(8 + packed_size);
  if (compress2(container.data() + 8, &packed_size, patch.data(), patch.size(), 1) != Z_OK) {
    std::abort();
  }
  container.resize(8 + packed_size);
  const std::uint32_t sizes[2] = {static_cast<std::uint32_t>(patch.size()),
                                  static_cast<std::uint32_t>(packed_size)};
  for (int i = 0; i < 8; ++i)
    container[i] = static_cast<std::uint8_t>(sizes[i / 4] >> (8 * (i % 4)));
  const MemoryFile container_file(container);
  PatchContainer packed;
  std::uint8_t head[PatchHeader::kSize];
  if (packed.Open(container_file.fd()) != 0 || !packed.Verify(head, PatchHeader::kSize)) {
    std::abort();
  }
  Bytes inflated_result;
  const bool inflated_ok =
      RunStreamed(old_file, packed, header, piece_size, small ? &inflated_result : nullptr);
  if (inflated_ok != streamed_ok || inflated_result != streamed) std::abort();
}

// One head number from two input bytes: a small one, one just below 2^31 (two of them put the
// extra block past 2^32), or 2^30 and a little.
std::uint32_t CraftedNumber(std::uint8_t kind, std::uint8_t offset) {
  switch (kind % 3) {
    case 0:
      return offset;
    case 1:
      return 0x7FFFFFFFu - offset;
    default:
      return (1u << 30) + offset;
  }
}

// A patch of the magic, three crafted head numbers and the body after their six bytes.
Bytes CraftedPatch(const Bytes& input) {
  if (input.size() < 6) return input;
  Bytes patch = {'B', 'S', 'D', 'I', 'F', 'N', '4', '0'};
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t number = CraftedNumber(input[2 * i], input[2 * i + 1]);
    for (int b = 0; b < 8; ++b) {
      patch.push_back(b < 4 ? static_cast<std::uint8_t>(number >> (8 * b)) : 0);
    }
  }
  patch.insert(patch.end(), input.begin() + 6, input.end());
  return patch;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The in-memory core explains its refusals on standard output.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t old_length = std::min<std::size_t>(data[0], size - 2);
  const std::int64_t piece_size = 1 + data[1] % 64;
  const Bytes old_file(data + 2, data + 2 + old_length);
  const Bytes input(data + 2 + old_length, data + size);
  const Bytes rest = data[1] & 0x80 ? CraftedPatch(input) : input;

  ApplyBothWays(old_file, rest, piece_size);

  // The rest read as a container file.
  const MemoryFile container_file(rest);
  Bytes inflated;
  std::int64_t length = 0;
  if (ReadPatchContainer(container_file.fd(), inflated, length) == 1) {
    PatchContainer container;
    std::uint8_t head[PatchHeader::kSize];
    if (container.Open(container_file.fd()) != 0 || !container.Verify(head, PatchHeader::kSize)) {
      std::abort();
    }
    ApplyBothWays(old_file, inflated, piece_size);
  }
  return 0;
}
