// The generated files the download and install-check benchmarks work on, made once into a
// folder and reused by later runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct FileEntry {
  std::string name;  // relative path, '/' separated
  int64_t size = 0;
  std::string md5;
};

// "files": about 3,000 files, many small, a good share of medium ones and a few large ones;
// "one": a single file; "four": four files of a quarter each. `totalBytes` in all.
enum class FileSetKind { kManyFiles, kOneFile, kFourFiles };

// Parses "files", "one" or "four"; false for anything else.
bool ParseFileSetKind(const std::string& text, FileSetKind& kind);

// The set under `folder` (made when missing or different): its entries, in a fixed order.
std::vector<FileEntry> PrepareFileSet(const std::filesystem::path& folder, FileSetKind kind,
                                      int64_t totalBytes);

}  // namespace bench
