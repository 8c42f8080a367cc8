// Feeds arbitrary bytes to the resource archive reader as an in-memory archive and reads every
// entry it reports, so that directory, header, extra-field and inflate faults are exercised.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/resources/zip_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto reader = ui::OpenZipReader(data, size, ui::ZipSourceKind::kMemory, "");
  if (!reader) return 0;
  std::vector<char> buffer(4096);
  const int count = reader->GetEntryCount();
  for (int index = 0; index < count && index < 64; ++index) {
    ui::ZipEntryInfo info;
    if (reader->GetEntryInfo(index, info) == ui::ZipResult::kOk) {
      int found = -1;
      (void)reader->FindEntry(info.name, found, nullptr);
    }
    // Entries may claim any size; read a bounded amount in buffer-sized pieces.
    for (int piece = 0; piece < 64; ++piece) {
      if (reader->UnzipEntry(index, buffer.data(), buffer.size()) != ui::ZipResult::kMore) break;
    }
  }
  return 0;
}
