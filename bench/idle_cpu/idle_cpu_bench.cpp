// Idle benchmark: a copy of the built launcher in a folder of its own, with the headless display
// and every server pointed at a closed loopback port, so its launcher pass fails at once and it
// rests in the ready state. After it settles, its CPU time and its threads' context switches
// (each a wake-up) are read from /proc over a measured span.
// With --page, the runtime folder is beside it and its activity page, a static page from a
// loopback server, is shown through the browser program; the browser's processes are measured
// too, apart.
//   idle_cpu_bench [--page] [--settle S] [--seconds T]   (defaults: 5 s settling, 20 s measured)
#include <fcntl.h>
#include <httplib.h>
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
// With a page shown.
constexpr double kPageGoalPercent = 1.0;

// The static activity page: text, a gradient and a border, as a page of news looks.
constexpr char kStaticPage[] = R"PAGE(<html><body style="margin:0;font-family:sans-serif;
background:linear-gradient(160deg,#102030,#302010);color:#e8e2d0;border:1px solid #d6b060">
<h1>Season of the Northern Marches</h1><p>Events of the realm.</p></body></html>)PAGE";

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

// The summed usage of the running processes of a process group.
Usage ReadGroup(pid_t group) {
  Usage usage;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator("/proc", ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(text.substr(close + 2));
    std::string state;
    long long parent = 0;
    long long processGroup = 0;
    fields >> state >> parent >> processGroup;
    if (processGroup != group) continue;
    const Usage one = Read(static_cast<pid_t>(std::atoll(name.c_str())));
    usage.cpuSeconds += one.cpuSeconds;
    usage.switches += one.switches;
  }
  return usage;
}

// The launcher's child that leads a process group of its own: the browser program; -1 if none.
pid_t BrowserOf(pid_t launcher) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator("/proc", ignored)) {
    if (entry.path().filename().string().find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(text.substr(close + 2));
    std::string state;
    long long parent = 0;
    long long processGroup = 0;
    fields >> state >> parent >> processGroup;
    const long long pid = std::atoll(entry.path().filename().c_str());
    if (parent == launcher && processGroup == pid) return static_cast<pid_t>(pid);
  }
  return -1;
}

// `activityUrl` empty: no runtime folder and no activity page.
pid_t StartLauncher(const fs::path& folder, const std::string& activityUrl) {
  fs::create_directories(folder / "save");
  std::ofstream(folder / "save" / "setting.json")
      << R"({"GateURLs": ["http://127.0.0.1:1/"], "DlcURLs": ["http://127.0.0.1:1/"], )"
      << R"("TrackURL": "http://127.0.0.1:1/t")"
      << (activityUrl.empty() ? "" : R"(, "ActivityURL": ")" + activityUrl + "\"") << "}";
  if (!activityUrl.empty()) fs::create_directories(folder / "cef");
  const fs::path exe = folder / "launcher.exe";
  fs::copy_file(LAUNCHER_EXE_PATH, exe, fs::copy_options::overwrite_existing);
  fs::create_directories(folder / "runtime");
  fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  std::vector<std::string> envTexts = {"XDG_CONFIG_HOME=" + (folder / "config").string(),
                                       "XDG_DATA_HOME=" + (folder / "data").string(),
                                       "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
                                       "HOME=" + folder.string(),
                                       "LAUNCHER_DISPLAY_BACKEND=headless",
                                       "LAUNCHER_BROWSER_RUNTIME="};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    bool replaced = false;
    for (const char* name : {"XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_RUNTIME_DIR=", "HOME=",
                             "LAUNCHER_DISPLAY_BACKEND=", "LAUNCHER_BROWSER_RUNTIME=", "DISPLAY=",
                             "WAYLAND_DISPLAY="}) {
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

// The CPU share of one core over `span` seconds.
double Percent(const Usage& before, const Usage& after, double span) {
  return 100.0 * (after.cpuSeconds - before.cpuSeconds) / span;
}
double Wakeups(const Usage& before, const Usage& after, double span) {
  return static_cast<double>(after.switches - before.switches) / span;
}

}  // namespace

int main(int argc, char** argv) {
  int settle = 5;
  int seconds = 20;
  bool page = false;
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--page") {
      page = true;
    } else if (arg == "--settle" && i + 1 < argc) {
      settle = std::atoi(argv[++i]);
    } else if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atoi(argv[++i]);
    } else {
      usage = true;
    }
  }
  if (settle < 0 || seconds <= 0 || usage) {
    std::fprintf(stderr, "usage: %s [--page] [--settle S] [--seconds T]\n", argv[0]);
    return 2;
  }
  std::string pattern = (fs::temp_directory_path() / "idle_cpu_bench_XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path folder = pattern;
  httplib::Server pages;
  std::thread serving;
  std::string activityUrl;
  if (page) {
    pages.Get("/static.html", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(kStaticPage, "text/html");
    });
    const int port = pages.bind_to_any_port("127.0.0.1");
    serving = std::thread([&] { pages.listen_after_bind(); });
    activityUrl = "http://127.0.0.1:" + std::to_string(port) + "/static.html";
  }
  const pid_t pid = StartLauncher(folder, activityUrl);
  if (pid <= 0) {
    std::fprintf(stderr, "the launcher did not start\n");
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(settle));
  const pid_t browser = page ? BrowserOf(pid) : -1;
  const Usage before = Read(pid);
  const Usage browserBefore = browser > 0 ? ReadGroup(browser) : Usage{};
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const Usage after = Read(pid);
  const Usage browserAfter = browser > 0 ? ReadGroup(browser) : Usage{};
  const double span =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  int status = 0;
  const bool alive = waitpid(pid, &status, WNOHANG) == 0;
  // Asked to end first, so that it ends its browser as it does for a user.
  kill(pid, SIGTERM);
  for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  if (page) {
    pages.stop();
    serving.join();
  }
  if (!alive) {
    std::fprintf(stderr, "the launcher ended early; its log is in %s\n", folder.c_str());
    return 1;
  }
  if (page && browser <= 0) {
    std::fprintf(stderr, "the browser program did not run; the log is in %s\n", folder.c_str());
    return 1;
  }
  std::string lastTransition;
  std::ifstream log(folder / "launcher.log");
  for (std::string line; std::getline(log, line);) {
    if (line.rfind("update state ", 0) == 0) lastTransition = line;
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);

  const double percent = Percent(before, after, span);
  const double goal = page ? kPageGoalPercent : kGoalPercent;
  std::printf("launcher idle, no server answering%s, %.1f s measured; last %s\n",
              page ? ", a static activity page shown" : "", span, lastTransition.c_str());
  bench::PrintLoad();
  std::printf("  %.3f %% of one core, %.1f wake-ups per second\n", percent,
              Wakeups(before, after, span));
  if (page) {
    std::printf("  browser processes: %.3f %% of one core, %.1f wake-ups per second\n",
                Percent(browserBefore, browserAfter, span),
                Wakeups(browserBefore, browserAfter, span));
  }
  std::printf("ratio idle CPU / goal of %.1f %% = %.2fx\n", goal, percent / goal);
  return 0;
}
