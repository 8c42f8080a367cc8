// Speed of the launcher's file digest next to the system's md5sum on the same 1 GiB file.
// The file is filled with pseudo-random bytes in a fresh temporary folder, read once to warm
// the page cache, hashed three times by each side (best time counts), and deleted.
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/file_digest.h"
#include "tests/launcher/system_md5.h"

namespace {

constexpr int64_t kFileSize = int64_t{1} << 30;
constexpr int kRounds = 3;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool WriteRandomFile(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  std::mt19937_64 generator(12345);
  std::vector<uint64_t> piece((1 << 20) / sizeof(uint64_t));
  for (int64_t written = 0; written < kFileSize; written += (1 << 20)) {
    for (uint64_t& word : piece) word = generator();
    out.write(reinterpret_cast<const char*>(piece.data()), 1 << 20);
  }
  out.close();
  return !out.fail();
}

double MegabytesPerSecond(double seconds) { return static_cast<double>(kFileSize) / 1e6 / seconds; }

}  // namespace

int main() {
  std::string folder = (std::filesystem::temp_directory_path() / "md5_bench_XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    fprintf(stderr, "cannot create a temporary folder\n");
    return 1;
  }
  const std::string path = folder + "/random.bin";
  int status = 0;
  if (!WriteRandomFile(path)) {
    fprintf(stderr, "cannot write %s\n", path.c_str());
    status = 1;
  } else {
    std::string ours, theirs;
    int64_t byteCount = 0;
    Md5OfFile(path, ours, byteCount);  // warms the page cache
    double bestOurs = 1e9, bestTheirs = 1e9;
    for (int round = 0; round < kRounds; ++round) {
      auto start = std::chrono::steady_clock::now();
      if (!Md5OfFile(path, ours, byteCount)) status = 1;
      bestOurs = std::min(bestOurs, SecondsSince(start));
      start = std::chrono::steady_clock::now();
      theirs = SystemMd5(path);
      bestTheirs = std::min(bestTheirs, SecondsSince(start));
    }
    printf("file: 1 GiB of random bytes, best of %d rounds, page cache warm\n", kRounds);
    printf("launcher Md5OfFile: %8.1f MB/s  %s\n", MegabytesPerSecond(bestOurs), ours.c_str());
    printf("md5sum:             %8.1f MB/s  %s\n", MegabytesPerSecond(bestTheirs), theirs.c_str());
    printf("ratio launcher Md5OfFile / md5sum = %.2fx (time; below 1: the launcher is faster)\n",
           bestOurs / bestTheirs);
    if (ours != theirs) {
      printf("DIGESTS DIFFER\n");
      status = 1;
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}
