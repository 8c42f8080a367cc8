// Feeds arbitrary bytes as a download's resume record. A record that is taken lists only
// chunks with bytes still to fetch, inside the file: 0 <= begin <= end < size.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "update/resume_file.h"

namespace {

const std::string& LocalPath() {
  static const std::string path = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "resume_fuzz_XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    return folder + "/file.bin";
  }();
  return path;
}

constexpr const char* kMd5 = "0123456789abcdef0123456789abcdef";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const int64_t fileSize : {int64_t{1}, int64_t{4096}, INT64_MAX}) {
    std::ofstream(ResumeFilePath(LocalPath()), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::vector<ChunkRange> records;
    if (!ReadResumeFile(LocalPath(), kMd5, fileSize, records)) {
      if (!records.empty()) std::abort();
      continue;
    }
    if (records.empty()) std::abort();
    for (const ChunkRange& record : records) {
      if (record.begin < 0 || record.begin > record.end || record.end >= fileSize) std::abort();
    }
  }
  return 0;
}
