// Download benchmark: the download manager against `aria2c -x16 -j16` and sequential curl,
// all fetching the same generated file set from the loopback content server in one run.
//   download_bench [WORK_FOLDER] [--manager-only]
//   (default folder: download_bench_data in the current folder; --manager-only skips the other
//   programs, for profiling)
// The file set is generated once into WORK_FOLDER/served and reused by later runs.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/md5_context.h"
#include "update/download_manager.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {

constexpr int64_t kTotalBytes = int64_t{1} << 30;
constexpr int kFileCount = 3000;

struct FileEntry {
  std::string name;
  int64_t size = 0;
  std::string md5;
};

// A mix of many small files, a good share of medium ones and a few large ones, 1 GiB in all.
std::vector<int64_t> FileSizes() {
  std::mt19937_64 random(20261231);
  std::vector<int64_t> sizes;
  int64_t used = 0;
  for (int i = 0; i < 2500; ++i) sizes.push_back(1024 + static_cast<int64_t>(random() % 65536));
  for (int i = 0; i < 450; ++i) sizes.push_back(65536 + static_cast<int64_t>(random() % 2000000));
  for (int64_t s : sizes) used += s;
  const int large = kFileCount - static_cast<int>(sizes.size());
  for (int i = 0; i < large; ++i) {
    sizes.push_back(i + 1 < large ? (kTotalBytes - used) / large
                                  : kTotalBytes - used - (kTotalBytes - used) / large * i);
  }
  return sizes;
}

std::vector<FileEntry> PrepareFiles(const fs::path& served) {
  const fs::path manifest = served / "manifest.txt";
  std::vector<FileEntry> files;
  if (std::ifstream in(manifest); in) {
    FileEntry e;
    while (in >> e.name >> e.size >> e.md5) files.push_back(e);
    if (static_cast<int>(files.size()) == kFileCount) return files;
    files.clear();
  }
  std::printf("generating %d files (1 GiB) in %s\n", kFileCount, served.c_str());
  std::mt19937_64 random(7);
  std::vector<uint64_t> buffer;
  int index = 0;
  for (int64_t size : FileSizes()) {
    FileEntry e;
    e.name = "d" + std::to_string(index % 30) + "/f" + std::to_string(index) + ".bin";
    e.size = size;
    buffer.resize(static_cast<size_t>(size / 8 + 1));
    for (uint64_t& word : buffer) word = random();
    Md5Context md5;
    md5.Update(buffer.data(), static_cast<size_t>(size));
    md5.Finish();
    e.md5 = md5.HexDigest();
    fs::create_directories((served / e.name).parent_path());
    std::ofstream(served / e.name, std::ios::binary)
        .write(reinterpret_cast<const char*>(buffer.data()), size);
    files.push_back(e);
    ++index;
  }
  std::ofstream out(manifest);
  for (const FileEntry& e : files) out << e.name << ' ' << e.size << ' ' << e.md5 << '\n';
  return files;
}

pid_t Spawn(std::vector<std::string> args, const std::string& stdoutPath = "") {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!stdoutPath.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The bench needs no launcher: settings off, posts and telemetry dropped.
class QuietHost : public DownloadHost {
 public:
  SpeedLimit GetSpeedLimit(int) override { return {}; }
  EndpointOverrides GetEndpointOverrides() override { return {}; }
  bool UseWebExtraParam() override { return false; }
  DownloadLog GetDownloadLog() override { return log_; }
  void SetDownloadLog(const DownloadLog& log) override { log_ = log; }
  void PostToMainWindow(uint32_t, int64_t, int64_t) override {}
  void ReportLauncherEvent(const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&) override {}
  void ReportLauncherDetail(const std::string&, const std::string&, const std::string&,
                            const std::string&) override {}
  void ReportActivity(const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}

 private:
  DownloadLog log_;
};

int failures = 0;
int successes = 0;
void OnFinished(int, int code, std::string url, std::string message) {
  if (code == 0) {
    ++successes;
  } else if (++failures <= 5) {
    std::fprintf(stderr, "failed %s: %d %s\n", url.c_str(), code, message.c_str());
  }
}

double RunManager(const std::vector<FileEntry>& files, const std::string& base,
                  const fs::path& out) {
  QuietHost host;
  DownloadManager manager;
  manager.Init(&host, DownloadSettings{});
  const std::vector<std::string> servers = {base};
  const auto start = std::chrono::steady_clock::now();
  for (const FileEntry& e : files) {
    manager.DownloadFile(servers, e.name, (out / e.name).string(), e.md5, e.size, &OnFinished,
                         nullptr, 0);
  }
  const double queued = Seconds(start);
  while (!manager.Idle()) manager.Pump();
  const double seconds = Seconds(start);
  std::printf("download manager: files queued in %.2f s\n", queued);
  if (successes != static_cast<int>(files.size())) {
    std::fprintf(stderr, "download manager: %d of %zu files verified\n", successes, files.size());
  }
  return seconds;
}

// Runs a program to its end; returns the seconds it took.
double TimeProgram(std::vector<std::string> args) {
  const auto start = std::chrono::steady_clock::now();
  const int rc = Wait(Spawn(args));
  const double seconds = Seconds(start);
  if (rc != 0) std::fprintf(stderr, "%s exited with %d\n", args[0].c_str(), rc);
  return seconds;
}

double RunAria2(const std::vector<FileEntry>& files, const std::string& base, const fs::path& out,
                const fs::path& work) {
  const fs::path input = work / "aria2_input.txt";
  std::ofstream list(input);
  for (const FileEntry& e : files) {
    list << base << e.name << "\n  out=" << e.name << "\n";
  }
  list.close();
  return TimeProgram({"aria2c", "-x16", "-j16", "-q", "--dir=" + out.string(),
                      "--input-file=" + input.string(), "--allow-overwrite=true",
                      "--auto-file-renaming=false", "--file-allocation=none"});
}

double RunCurl(const std::vector<FileEntry>& files, const std::string& base, const fs::path& out,
               const fs::path& work) {
  const fs::path config = work / "curl_config.txt";
  std::ofstream list(config);
  for (const FileEntry& e : files) {
    list << "url = \"" << base << e.name << "\"\noutput = \"" << (out / e.name).string() << "\"\n";
  }
  list.close();
  return TimeProgram({"curl", "-s", "-f", "--create-dirs", "-K", config.string()});
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path work = fs::absolute(argc > 1 ? argv[1] : "download_bench_data");
  const bool managerOnly = argc > 2 && std::string(argv[2]) == "--manager-only";
  const fs::path served = work / "served";
  fs::create_directories(served);
  const std::vector<FileEntry> files = PrepareFiles(served);

  const std::string portFile = (work / "server_port.txt").string();
  const pid_t server = Spawn({CONTENT_SERVER_PATH, "--root", served.string(), "--port", "0",
                              "--log", (work / "server.log").string(), "--threads", "64"},
                             portFile);
  int port = 0;
  for (int i = 0; i < 500 && port == 0; ++i) {
    std::ifstream in(portFile);
    std::string word;
    if (!(in >> word >> port)) port = 0;
    if (port == 0) usleep(10000);
  }
  if (port == 0) {
    std::fprintf(stderr, "the content server did not start\n");
    return 1;
  }
  const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";

  struct Result {
    const char* name;
    double seconds;
  };
  std::vector<Result> results;
  auto fresh = [&](const char* name) {
    const fs::path out = work / name;
    fs::remove_all(out);
    fs::create_directories(out);
    return out;
  };
  results.push_back({"download manager", RunManager(files, base, fresh("out_manager"))});
  if (!managerOnly) {
    results.push_back({"aria2c -x16 -j16", RunAria2(files, base, fresh("out_aria2"), work)});
    results.push_back({"curl (sequential)", RunCurl(files, base, fresh("out_curl"), work)});
  }
  kill(server, SIGTERM);
  Wait(server);

  std::printf("%zu files, %.2f GiB from the loopback server\n", files.size(),
              static_cast<double>(kTotalBytes) / (1 << 30));
  for (const Result& r : results) {
    std::printf("  %-20s %7.2f s  %8.1f MiB/s\n", r.name, r.seconds,
                static_cast<double>(kTotalBytes) / (1 << 20) / r.seconds);
  }
  for (const char* name : {"out_manager", "out_aria2", "out_curl"}) fs::remove_all(work / name);
  return failures == 0 ? 0 : 1;
}
