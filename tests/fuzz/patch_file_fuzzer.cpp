// Feeds arbitrary bytes to the file-level patch functions, the ones the apply state calls: an
// old file of up to 64 KiB and a ".patch" container, applied in memory and streamed. Both ways
// must agree on what they accept and on the new file they write.
//
// Input: bytes 0-1 = old file length L (little-endian, cut to what follows), then L old bytes,
// then the container file.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "update/patch_applier.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string path = (fs::temp_directory_path() / "patch_file_fuzz_XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) std::abort();
    return fs::path(path);
  }();
  return folder;
}

void Write(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The in-memory way explains its refusals on standard output.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t old_length = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
  const fs::path old_path = Folder() / "old.bin";
  const fs::path patch_path = Folder() / "new.bin.patch";
  const fs::path memory_path = Folder() / "memory.bin";
  const fs::path streamed_path = Folder() / "streamed.bin";
  Write(old_path, data + 2, old_length);
  Write(patch_path, data + 2 + old_length, size - 2 - old_length);
  std::error_code ignored;
  fs::remove(memory_path, ignored);
  fs::remove(streamed_path, ignored);

  const bool memory_ok =
      ApplyPatchInMemoryA(old_path.string(), memory_path.string(), patch_path.string()) == 0;
  int status = 0;
  const bool streamed_ok = ApplyPatchStreamedA(old_path.string(), streamed_path.string(),
                                               patch_path.string(), status) == 0;
  if (memory_ok != streamed_ok) std::abort();
  // The in-memory way writes a new file only when it succeeded.
  if (!memory_ok && fs::exists(memory_path)) std::abort();
  if (memory_ok && Read(memory_path) != Read(streamed_path)) std::abort();
  return 0;
}
