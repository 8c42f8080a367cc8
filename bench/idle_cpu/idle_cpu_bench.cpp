// Idle benchmark: a copy of the built launcher in a folder of its own, with the headless display
// and every server pointed at a closed loopback port, so its launcher pass fails at once and it
// rests in the ready state. After it settles, its CPU time and its threads' context switches
// (each a wake-up) are read from /proc over a measured span.
//   idle_cpu_bench [--settle S] [--seconds T]   (defaults: 5 s settling, 20 s measured)
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/common/bench_ratio.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {

constexpr double kGoalPercent = 0.5;

struct Usage {
  double cpuSeconds = 0;
  long long switches = 0;  // voluntary and involuntary, summed over the threads
};

Usage Read(pid_t pid) {
  Usage usage;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command name, which ends with the last ')'.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long long utime = 0;
  long long stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::atoll(field.c_str());
    if (i == 15) stime = std::atoll(field.c_str());
  }
  usage.cpuSeconds = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::error_code ignored;
  for (const auto& task :
       fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
          line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        usage.switches += std::atoll(line.c_str() + line.find(':') + 1);
      }
    }
  }
  return usage;
}

pid_t StartLauncher(const fs::path& folder) {
  fs::create_directories(folder / "save");
  std::ofstream(folder / "save" / "setting.json")
      << R"({"GateURLs": ["http://127.0.0.1:1/"], "DlcURLs": ["http://127.0.0.1:1/"], )"
      << R"("TrackURL": "http://127.0.0.1:1/t"})";
  const fs::path exe = folder / "launcher.exe";
  fs::copy_file(LAUNCHER_EXE_PATH, exe, fs::copy_options::overwrite_existing);
  fs::create_directories(folder / "runtime");
  fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  std::vector<std::string> envTexts = {"XDG_CONFIG_HOME=" + (folder / "config").string(),
                                       "XDG_DATA_HOME=" + (folder / "data").string(),
                                       "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
                                       "HOME=" + folder.string(),
                                       "LAUNCHER_DISPLAY_BACKEND=headless"};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    bool replaced = false;
    for (const char* name : {"XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_RUNTIME_DIR=", "HOME=",
                             "LAUNCHER_DISPLAY_BACKEND=", "DISPLAY=", "WAYLAND_DISPLAY="}) {
      replaced = replaced || text.rfind(name, 0) == 0;
    }
    if (!replaced) envTexts.push_back(text);
  }
  std::vector<std::string> argTexts = {exe.string()};
  std::vector<char*> argv;
  for (std::string& text : argTexts) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& text : envTexts) envp.push_back(text.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string log = (folder / "launcher.log").string();
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  int settle = 5;
  int seconds = 20;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--settle") {
      settle = std::atoi(argv[i + 1]);
    } else if (arg == "--seconds") {
      seconds = std::atoi(argv[i + 1]);
    }
  }
  if (settle < 0 || seconds <= 0 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s [--settle S] [--seconds T]\n", argv[0]);
    return 2;
  }
  std::string pattern = (fs::temp_directory_path() / "idle_cpu_bench_XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path folder = pattern;
  const pid_t pid = StartLauncher(folder);
  if (pid <= 0) {
    std::fprintf(stderr, "the launcher did not start\n");
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(settle));
  const Usage before = Read(pid);
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const Usage after = Read(pid);
  const double span =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  int status = 0;
  const bool alive = waitpid(pid, &status, WNOHANG) == 0;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  if (!alive) {
    std::fprintf(stderr, "the launcher ended early; its log is in %s\n", folder.c_str());
    return 1;
  }
  std::string lastTransition;
  std::ifstream log(folder / "launcher.log");
  for (std::string line; std::getline(log, line);) {
    if (line.rfind("update state ", 0) == 0) lastTransition = line;
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);

  const double percent = 100.0 * (after.cpuSeconds - before.cpuSeconds) / span;
  const double wakeups = static_cast<double>(after.switches - before.switches) / span;
  std::printf("launcher idle, no server answering, %.1f s measured; last %s\n", span,
              lastTransition.c_str());
  bench::PrintLoad();
  std::printf("  %.3f %% of one core, %.1f wake-ups per second\n", percent, wakeups);
  std::printf("ratio idle CPU / goal of %.1f %% = %.2fx\n", kGoalPercent, percent / kGoalPercent);
  return 0;
}
