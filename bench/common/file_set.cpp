#include "bench/common/file_set.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

#include "base/md5_context.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr int kManyFileCount = 3000;
constexpr int64_t kGiB = int64_t{1} << 30;

// The sizes of the many-files set for 1 GiB, scaled to `totalBytes`.
std::vector<int64_t> ManyFileSizes(int64_t totalBytes) {
  std::mt19937_64 random(20261231);
  std::vector<int64_t> sizes;
  int64_t used = 0;
  for (int i = 0; i < 2500; ++i) sizes.push_back(1024 + static_cast<int64_t>(random() % 65536));
  for (int i = 0; i < 450; ++i) sizes.push_back(65536 + static_cast<int64_t>(random() % 2000000));
  for (int64_t s : sizes) used += s;
  const int large = kManyFileCount - static_cast<int>(sizes.size());
  for (int i = 0; i < large; ++i) {
    sizes.push_back(i + 1 < large ? (kGiB - used) / large
                                  : kGiB - used - (kGiB - used) / large * i);
  }
  if (totalBytes == kGiB) return sizes;
  for (int64_t& s : sizes) {
    s = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(s) * totalBytes / kGiB));
  }
  return sizes;
}

std::vector<int64_t> SizesOf(FileSetKind kind, int64_t totalBytes) {
  switch (kind) {
    case FileSetKind::kOneFile:
      return {totalBytes};
    case FileSetKind::kFourFiles:
      return {totalBytes / 4, totalBytes / 4, totalBytes / 4, totalBytes - totalBytes / 4 * 3};
    case FileSetKind::kManyFiles:
      break;
  }
  return ManyFileSizes(totalBytes);
}

}  // namespace

bool ParseFileSetKind(const std::string& text, FileSetKind& kind) {
  if (text == "files") {
    kind = FileSetKind::kManyFiles;
  } else if (text == "one") {
    kind = FileSetKind::kOneFile;
  } else if (text == "four") {
    kind = FileSetKind::kFourFiles;
  } else {
    return false;
  }
  return true;
}

std::vector<FileEntry> PrepareFileSet(const fs::path& folder, FileSetKind kind,
                                      int64_t totalBytes) {
  const std::vector<int64_t> sizes = SizesOf(kind, totalBytes);
  const fs::path manifest = folder / "manifest.txt";
  std::vector<FileEntry> files;
  if (std::ifstream in(manifest); in) {
    FileEntry e;
    while (in >> e.name >> e.size >> e.md5) files.push_back(e);
    bool same = files.size() == sizes.size();
    for (size_t i = 0; same && i < files.size(); ++i) same = files[i].size == sizes[i];
    if (same) return files;
    files.clear();
  }
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::printf("generating %zu files (%.2f GiB) in %s\n", sizes.size(),
              static_cast<double>(totalBytes) / kGiB, folder.c_str());
  std::mt19937_64 random(7);
  std::vector<uint64_t> buffer;
  int index = 0;
  for (int64_t size : sizes) {
    FileEntry e;
    e.name = "d" + std::to_string(index % 30) + "/f" + std::to_string(index) + ".bin";
    e.size = size;
    buffer.resize(static_cast<size_t>(size / 8 + 1));
    for (uint64_t& word : buffer) word = random();
    Md5Context md5;
    md5.Update(buffer.data(), static_cast<size_t>(size));
    md5.Finish();
    e.md5 = md5.HexDigest();
    fs::create_directories((folder / e.name).parent_path());
    std::ofstream(folder / e.name, std::ios::binary)
        .write(reinterpret_cast<const char*>(buffer.data()), size);
    files.push_back(e);
    ++index;
  }
  std::ofstream out(manifest);
  for (const FileEntry& e : files) out << e.name << ' ' << e.size << ' ' << e.md5 << '\n';
  return files;
}

}  // namespace bench
