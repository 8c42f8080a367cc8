// Install-check benchmark: every file of a generated set digested as the install check does
// (all of them on the hash pool, results taken on the calling thread) against
// `xargs -P 8 md5sum` over the same files, in turns, round after round, from the page cache.
//   install_check_bench [--set files|one|four] [--mib N] [--rounds R] [--folder F]
//   defaults: about 3,000 files, 1024 MiB, 3 rounds, install_check_bench_data in the current
//   folder (the files are generated once and kept there).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/common/bench_process.h"
#include "bench/common/bench_ratio.h"
#include "bench/common/file_set.h"
#include "bench/common/file_set_options.h"
#include "update/hash_pool.h"
#include "update/parallel_file_digests.h"

namespace fs = std::filesystem;

namespace {

// Every path with the digest it must give.
using Expected = std::unordered_map<std::string, std::string>;

double RunInstallCheck(const std::vector<std::string>& paths, const Expected& expected) {
  const auto start = std::chrono::steady_clock::now();
  size_t wrong = 0;
  DigestFilesInParallel(HashPool::Shared(), paths, [&](const FileDigestResult& result) {
    if (!result.read || expected.at(result.path) != result.digest) ++wrong;
  });
  const double seconds = bench::SecondsSince(start);
  if (wrong > 0) {
    std::fprintf(stderr, "install check: %zu files with a wrong digest\n", wrong);
    return -1;
  }
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  bench::FileSetOptions options;
  if (!options.Read(argc, argv, "install_check_bench_data")) return 2;
  const fs::path& work = options.work;
  const fs::path folder = options.SetFolder("files");
  const std::vector<bench::FileEntry> files =
      bench::PrepareFileSet(folder, options.kind, options.mib << 20);
  std::vector<std::string> paths;
  Expected expected;
  const fs::path list = work / "md5sum_list";
  {
    std::ofstream out(list, std::ios::binary);
    for (const bench::FileEntry& e : files) {
      paths.push_back((folder / e.name).string());
      expected[paths.back()] = e.md5;
      out << paths.back() << '\0';
    }
  }
  const std::string devNull = "/dev/null";
  std::vector<bench::Contender> contenders = {
      {"install check (hash pool)", [&] { return RunInstallCheck(paths, expected); }},
      {"xargs -P 8 md5sum", [&] {
         return bench::TimeProgram(
             {"xargs", "-0", "-a", list.string(), "-P", "8", "-n", "64", "md5sum"}, devNull);
       }}};
  // One untimed pass of each puts every file into the page cache.
  std::vector<bench::Contender> warm = contenders;
  if (!bench::RunRounds(warm, 1)) return 1;
  const bool ran = bench::RunRounds(contenders, options.rounds);
  std::printf("%zu files, %.2f GiB, hash pool of %d threads\n", files.size(),
              static_cast<double>(options.mib) / 1024, HashPool::Shared().ThreadCount());
  bench::PrintLoad();
  bench::PrintRatios(contenders);
  return ran ? 0 : 1;
}
