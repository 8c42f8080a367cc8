// Feeds arbitrary bytes to the resource archive reader, as an in-memory archive and as a file
// through its file source, and reads every entry it reports, so that directory, header,
// extra-field, inflate and file-source faults are exercised.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/resources/zip_reader.h"

namespace {

void ReadEveryEntry(ui::ZipReader& reader) {
  std::vector<char> buffer(4096);
  const int count = reader.GetEntryCount();
  for (int index = 0; index < count && index < 64; ++index) {
    ui::ZipEntryInfo info;
    if (reader.GetEntryInfo(index, info) == ui::ZipResult::kOk) {
      int found = -1;
      (void)reader.FindEntry(info.name, found, nullptr);
    }
    // Entries may claim any size; read a bounded amount in buffer-sized pieces.
    for (int piece = 0; piece < 64; ++piece) {
      if (reader.UnzipEntry(index, buffer.data(), buffer.size()) != ui::ZipResult::kMore) break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (auto reader = ui::OpenZipReader(data, size, ui::ZipSourceKind::kMemory, "")) {
    ReadEveryEntry(*reader);
  }
  // One file for the whole run, its content replaced for each input.
  static const int fd = memfd_create("zip_fuzz", 0);
  if (fd < 0 || ftruncate(fd, 0) != 0) std::abort();
  if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
  if (lseek(fd, 0, SEEK_SET) != 0) std::abort();
  if (auto reader = ui::OpenZipReader(&fd, size, ui::ZipSourceKind::kFileHandle, "")) {
    ReadEveryEntry(*reader);
  }
  return 0;
}
