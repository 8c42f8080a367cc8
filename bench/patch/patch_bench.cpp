// patch_bench [--size-mib N] [--rounds R]
//
// Makes an old file of N MiB (default 128) and a new file that differs from it in scattered
// places, with an insertion, a removal and a new tail, in a temporary folder; writes the
// patch, and, where bsdiff is installed, a bsdiff patch of the same two files; then applies
// ours in memory once and streamed in turns with bspatch for R rounds (default 3), each of ours
// in a child process of its own that reports its time and peak memory (VmHWM). Prints MB/s
// (10^6 bytes of new file per second), the streamed way's ratio to bspatch, and fails when the
// streamed way's peak reaches 100 MiB or a result differs from the new file. bsdiff needs
// minutes and gigabytes for large files, hence the small default. The folder is removed
// afterwards.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/common/bench_process.h"
#include "bench/common/bench_ratio.h"
#include "tools/patch_writer/patch_writer.h"
#include "update/patch_applier.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int64_t kMiB = 1024 * 1024;
// In bytes, and held against the highest peak of the streamed runs; the in-memory peak is only
// printed.
constexpr std::int64_t kStreamedPeakLimit = 100 * kMiB;

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// The same size and seed give the same bytes in every run, so runs work on equal data. Whole
// 8-byte words are copied first, then each leftover byte takes a generator call of its own: 20
// bytes are two words and four single bytes.
Bytes RandomBytes(std::size_t size, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  Bytes bytes(size);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    const std::uint64_t word = random();
    std::memcpy(&bytes[i], &word, 8);
  }
  for (; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(random());
  return bytes;
}

// Writes old, new and patch files; false when the patch cannot be written.
bool MakeFiles(std::int64_t size, const std::string& folder) {
  // The old file, the inserted block and the tail each have their own seed, so the new parts are
  // not repeats of old data.
  const Bytes old_file = RandomBytes(static_cast<std::size_t>(size), 1);
  Bytes new_file;
  // Room for the old size plus the inserted and the appended MiB, so the vector does not
  // reallocate while it grows.
  new_file.reserve(static_cast<std::size_t>(size + 2 * kMiB));
  const Bytes inserted = RandomBytes(static_cast<std::size_t>(kMiB), 2);
  const std::size_t insert_at = static_cast<std::size_t>(size / 8);
  const std::size_t remove_from = static_cast<std::size_t>(size / 2);
  // With 128 MiB the new file is old 0 to 16, 1 MiB inserted, old 16 to 64, then old 65 to 128.
  // That is 128 MiB again, and the tail makes it 129.
  new_file.insert(new_file.end(), old_file.begin(), old_file.begin() + insert_at);
  new_file.insert(new_file.end(), inserted.begin(), inserted.end());
  new_file.insert(new_file.end(), old_file.begin() + insert_at, old_file.begin() + remove_from);
  new_file.insert(new_file.end(), old_file.begin() + remove_from + kMiB, old_file.end());
  // One 4 KiB block in every 64 MiB has its bits inverted, which changes each of its bytes for
  // certain. The bound keeps a block inside the file; 128 MiB gets two of them, at 4 KiB and at 64
  // MiB + 4 KiB.
  for (std::size_t at = 4096; at + 4096 < new_file.size(); at += 64 * kMiB) {
    for (std::size_t i = 0; i < 4096; ++i)
      new_file[at + i] = static_cast<std::uint8_t>(~new_file[at + i]);
  }
  const Bytes tail = RandomBytes(static_cast<std::size_t>(kMiB), 3);
  new_file.insert(new_file.end(), tail.begin(), tail.end());
  if (!WriteFile(folder + "/old.bin", old_file) || !WriteFile(folder + "/new.bin", new_file)) {
    return false;
  }
  Bytes patch;
  Bytes container;
  if (!patch_writer::PatchWriter::MakePatch(
          old_file.data(), static_cast<std::int64_t>(old_file.size()), new_file.data(),
          static_cast<std::int64_t>(new_file.size()), &patch) ||
      !patch_writer::PatchWriter::Pack(patch, &container)) {
    return false;
  }
  std::printf("old %.1f MiB, new %.1f MiB, inflated patch %.1f MiB, patch file %.2f MiB\n",
              static_cast<double>(old_file.size()) / kMiB,
              static_cast<double>(new_file.size()) / kMiB, static_cast<double>(patch.size()) / kMiB,
              static_cast<double>(container.size()) / kMiB);
  return WriteFile(folder + "/p.patch", container);
}

// Compares chunk by chunk, so large files are not held in memory whole. Different lengths show up
// as different read counts: 5 MiB against 6 MiB agree on the first chunk, then give 1 MiB against
// 2 MiB.
bool SameFiles(const std::string& a, const std::string& b) {
  std::ifstream left(a, std::ios::binary);
  std::ifstream right(b, std::ios::binary);
  std::vector<char> left_chunk(static_cast<std::size_t>(4 * kMiB));
  std::vector<char> right_chunk(left_chunk.size());
  while (left && right) {
    left.read(left_chunk.data(), static_cast<std::streamsize>(left_chunk.size()));
    right.read(right_chunk.data(), static_cast<std::streamsize>(right_chunk.size()));
    // Only the bytes just read are compared, since after a short read the rest of each buffer
    // still holds the chunk before.
    if (left.gcount() != right.gcount() ||
        std::memcmp(left_chunk.data(), right_chunk.data(),
                    static_cast<std::size_t>(left.gcount())) != 0) {
      return false;
    }
  }
  // A file that could not be opened skips the loop without reaching its end, so it counts as
  // different. The same holds for a read error.
  return left.eof() && right.eof();
}

// The mark covers the whole life of the process, which is why each apply runs in a child: in the
// parent it would include the buffers of MakeFiles. The kernel gives kB, so "VmHWM: 20480 kB"
// becomes 20971520. Without such a line the result is -1.
std::int64_t PeakMemoryBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;
  }
  return -1;
}

// The child: applies the patch one way and prints "<result> <status> <seconds> <peak bytes>".
int RunChild(const std::string& mode, const std::string& folder) {
  const std::string old_path = folder + "/old.bin";
  const std::string patch_path = folder + "/p.patch";
  const std::string new_path = folder + "/" + mode + ".bin";
  const auto start = std::chrono::steady_clock::now();
  // Only the streamed way sets this; the in-memory way reports 0 here.
  int status = 0;
  const int result = mode == "streamed"
                         ? ApplyPatchStreamedA(old_path, new_path, patch_path, status)
                         : ApplyPatchInMemoryA(old_path, new_path, patch_path);
  // Taken before anything is printed, so the time covers the apply call alone and not the start of
  // the process.
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // Standard error is the channel to the parent, which points it at the report file. The order and
  // number of fields must match the fscanf in SpawnChild.
  std::fprintf(stderr, "%d %d %.6f %lld\n", result, status, took.count(),
               static_cast<long long>(PeakMemoryBytes()));
  return result == 0 ? 0 : 1;
}

// The default values describe a failed run, so SpawnChild can return early at any point.
struct ChildReport {
  bool ok = false;
  double seconds = 0;
  std::int64_t peak = 0;
};

// The mode picks the way to apply and also names the files: "streamed" writes streamed.bin and
// streamed.report in the folder. The call blocks until the child has ended, so the report is
// complete when it is read.
ChildReport SpawnChild(const std::string& mode, const std::string& folder) {
  ChildReport report;
  const std::string report_path = folder + "/" + mode + ".report";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, report_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // The link leads to the running program itself, whatever argv[0] or the current folder is.
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string child_flag = "--child";
  // These pointers refer to strings that must outlive the spawn call, and the null ends the list.
  std::vector<char*> argv = {self.data(), child_flag.data(), const_cast<char*>(mode.c_str()),
                             const_cast<char*>(folder.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return report;
  int wait_status = 0;
  if (waitpid(pid, &wait_status, 0) != pid) return report;
  int result = -1;
  int status = 0;
  long long peak = 0;
  std::FILE* file = std::fopen(report_path.c_str(), "r");
  // All four fields must be there; an empty or cut report leaves ok false.
  if (file && std::fscanf(file, "%d %d %lf %lld", &result, &status, &report.seconds, &peak) == 4) {
    report.peak = peak;
    // A readable report is not enough: the child must also have exited normally with 0, which
    // RunChild returns only for a result of 0.
    report.ok = WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 0;
    if (!report.ok) std::printf("%s: result %d, status %d\n", mode.c_str(), result, status);
  }
  if (file) std::fclose(file);
  return report;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before the option parsing. Four arguments cannot be a valid option list, because options
  // come in pairs and make argc odd.
  if (argc == 4 && std::string(argv[1]) == "--child") return RunChild(argv[2], argv[3]);
  std::int64_t size_mib = 128;
  int rounds = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--size-mib") {
      size_mib = std::atoll(argv[i + 1]);
    } else if (arg == "--rounds") {
      rounds = std::atoi(argv[i + 1]);
    } else {
      size_mib = 0;
    }
  }
  // An even argc means an option without its value, which the loop above leaves unread. Values
  // that are no numbers read as 0 and are refused too.
  if (size_mib <= 0 || size_mib > 2000 || rounds <= 0 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s [--size-mib 1..2000] [--rounds R]\n", argv[0]);
    return 2;
  }
  std::string folder_template =
      (std::filesystem::temp_directory_path() / "patch_bench_XXXXXX").string();
  if (!mkdtemp(folder_template.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string folder = folder_template;
  // From here on a failure only clears this flag, so later steps are skipped but the folder is
  // still removed at the end.
  bool passed = MakeFiles(size_mib * kMiB, folder);
  if (!passed) std::printf("could not write the files or the patch\n");
  const std::int64_t new_size =
      passed ? static_cast<std::int64_t>(std::filesystem::file_size(folder + "/new.bin")) : 0;
  // The rate counts new-file bytes: 129 MiB in 0.5 s is 135.27 MB / 0.5 = 270.5 MB/s. A time of 0,
  // as after a failed spawn, prints 0.0 instead of dividing.
  auto print = [&](const std::string& name, double seconds, std::int64_t peak, bool same) {
    std::printf("%-10s %8.1f MB/s  %.2f s  peak %.1f MiB  %s\n", name.c_str(),
                seconds > 0 ? static_cast<double>(new_size) / 1e6 / seconds : 0.0, seconds,
                static_cast<double>(peak) / kMiB,
                same ? "result matches" : "RESULT DIFFERS OR FAILED");
  };
  if (passed) {
    const ChildReport memory = SpawnChild("memory", folder);
    const bool same = memory.ok && SameFiles(folder + "/memory.bin", folder + "/new.bin");
    print("memory", memory.seconds, memory.peak, same);
    passed = same;
    std::filesystem::remove(folder + "/memory.bin");
  }
  // Both are needed, since bspatch can only apply a patch that bsdiff made here.
  const bool with_bspatch = bench::Installed("bsdiff") && bench::Installed("bspatch");
  if (passed && with_bspatch) {
    const double took = bench::TimeProgram(
        {"bsdiff", folder + "/old.bin", folder + "/new.bin", folder + "/bs.patch"});
    std::printf("bsdiff made its patch in %.1f s\n", took);
    passed = took >= 0;
  } else if (passed) {
    std::printf("bsdiff or bspatch is not installed: the streamed way runs alone\n");
  }
  std::int64_t streamed_peak = 0;
  std::vector<bench::Contender> contenders = {{"streamed apply", [&] {
                                                 const ChildReport report =
                                                     SpawnChild("streamed", folder);
                                                 // Keeps the highest peak over all rounds, so one
                                                 // heavy round is enough to break the limit.
                                                 streamed_peak =
                                                     std::max(streamed_peak, report.peak);
                                                 // The failed child's time is replaced by -1, so it
                                                 // cannot pass for a fast run.
                                                 return report.ok ? report.seconds : -1.0;
                                               }}};
  if (with_bspatch) {
    contenders.emplace_back("bspatch", [&] {
      return bench::TimeProgram(
          {"bspatch", folder + "/old.bin", folder + "/bs.bin", folder + "/bs.patch"});
    });
  }
  if (passed) passed = bench::RunRounds(contenders, rounds);
  if (passed) {
    // The comparison follows the rounds, so its reading is not part of any measured time.
    const bool same = SameFiles(folder + "/streamed.bin", folder + "/new.bin");
    // Index 0 must stay the streamed way; bspatch is added after it.
    print("streamed", bench::Median(contenders[0].seconds), streamed_peak, same);
    passed = same;
    if (with_bspatch && !SameFiles(folder + "/bs.bin", folder + "/new.bin")) {
      std::printf("bspatch's result differs from the new file\n");
      passed = false;
    }
    // Exactly 100 MiB already fails. The ratios are printed all the same, and only the exit code
    // changes.
    if (streamed_peak >= kStreamedPeakLimit) {
      std::printf("streamed peak memory is not under 100 MiB\n");
      passed = false;
    }
    bench::PrintLoad();
    bench::PrintRatios(contenders);
  }
  std::error_code ignored;
  // With the error code given, a failed removal neither throws nor changes the result.
  std::filesystem::remove_all(folder, ignored);
  return passed ? 0 : 1;
}
