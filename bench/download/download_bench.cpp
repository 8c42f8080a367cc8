// Download benchmark: the download manager (every file verified against its MD5) against
// `aria2c -x16 -j16` and against curl fetching the same files one after another without
// checks, all from the loopback content server, in turns, round after round.
//   download_bench [--set files|one|four] [--mib N] [--rounds R] [--folder F] [--manager-only]
//   files: about 3,000 files (the default); one: one file; four: four files of a quarter each;
//   N MiB in all (default 1024); R rounds (default 3); F the work folder (default
//   download_bench_data in the current folder), where the served files are generated once and
//   kept; --manager-only skips the other programs, for profiling.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/common/bench_process.h"
#include "bench/common/bench_ratio.h"
#include "bench/common/file_set.h"
#include "bench/common/file_set_options.h"
#include "update/download_manager.h"

namespace fs = std::filesystem;
using bench::FileEntry;

namespace {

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

fs::path Fresh(const fs::path& out) {
  fs::remove_all(out);
  fs::create_directories(out);
  return out;
}

double RunManager(const std::vector<FileEntry>& files, const std::string& base,
                  const fs::path& out) {
  Fresh(out);
  failures = 0;
  successes = 0;
  QuietHost host;
  DownloadManager manager;
  manager.Init(&host, DownloadSettings{});
  const std::vector<std::string> servers = {base};
  const auto start = std::chrono::steady_clock::now();
  for (const FileEntry& e : files) {
    manager.DownloadFile(servers, e.name, (out / e.name).string(), e.md5, e.size, &OnFinished,
                         nullptr, 0);
  }
  while (!manager.Idle()) manager.Pump();
  const double seconds = bench::SecondsSince(start);
  fs::remove_all(out);
  if (successes != static_cast<int>(files.size())) {
    std::fprintf(stderr, "download manager: %d of %zu files verified\n", successes, files.size());
    return -1;
  }
  return seconds;
}

double RunAria2(const fs::path& input, const fs::path& out) {
  Fresh(out);
  const double seconds = bench::TimeProgram(
      {"aria2c", "-x16", "-j16", "-q", "--dir=" + out.string(), "--input-file=" + input.string(),
       "--allow-overwrite=true", "--auto-file-renaming=false", "--file-allocation=none"});
  fs::remove_all(out);
  return seconds;
}

double RunCurl(const fs::path& config, const fs::path& out) {
  Fresh(out);
  const double seconds =
      bench::TimeProgram({"curl", "-s", "-f", "--create-dirs", "-K", config.string()});
  fs::remove_all(out);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  bench::FileSetOptions options;
  if (!options.Read(argc, argv, "download_bench_data", "--manager-only")) return 2;
  const fs::path& work = options.work;
  const fs::path served = options.SetFolder("served");
  const std::vector<FileEntry> files =
      bench::PrepareFileSet(served, options.kind, options.mib << 20);

  const std::string portFile = (work / "server_port.txt").string();
  const pid_t server = bench::Spawn({CONTENT_SERVER_PATH, "--root", served.string(), "--port", "0",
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
  const fs::path ariaInput = work / "aria2_input.txt";
  const fs::path curlConfig = work / "curl_config.txt";
  {
    std::ofstream aria(ariaInput);
    std::ofstream curl(curlConfig);
    for (const FileEntry& e : files) {
      aria << base << e.name << "\n  out=" << e.name << "\n";
      curl << "url = \"" << base << e.name << "\"\noutput = \""
           << (work / "out_curl" / e.name).string() << "\"\n";
    }
  }

  std::vector<bench::Contender> contenders = {
      {"download manager, verified", [&] { return RunManager(files, base, work / "out_ours"); }}};
  if (!options.flag) {
    contenders.push_back(
        {"aria2c -x16 -j16", [&] { return RunAria2(ariaInput, work / "out_aria2"); }});
    contenders.push_back(
        {"curl, one after another", [&] { return RunCurl(curlConfig, work / "out_curl"); }});
  }
  const bool ran = bench::RunRounds(contenders, options.rounds);
  kill(server, SIGTERM);
  bench::Wait(server);

  std::printf("%zu files, %.2f GiB from the loopback server\n", files.size(),
              static_cast<double>(options.mib) / 1024);
  bench::PrintLoad();
  bench::PrintRatios(contenders);
  return ran ? 0 : 1;
}
