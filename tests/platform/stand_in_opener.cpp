#include "tests/platform/stand_in_opener.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace platform_test {

namespace {

constexpr auto kReportWait = std::chrono::seconds(60);

// The text in single quotes for the shell.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

StandInOpener::StandInOpener(bool holdUntilReleased) {
  const std::string reports = folder_.Sub("reports");
  const std::string release = folder_.Sub("release");
  if (mkfifo(reports.c_str(), 0600) != 0 || mkfifo(release.c_str(), 0600) != 0) {
    ADD_FAILURE() << "mkfifo failed";
  }
  reports_ = open(reports.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (reports_ < 0) ADD_FAILURE() << "the report pipe does not open";

  // The stand-in lets go of the test's inherited output first, so a stray one never keeps
  // the test runner waiting.
  std::string script = "#!/bin/sh\nexec </dev/null >/dev/null 2>&1\n{\n  echo \"pid $$\"\n";
  script += "  for arg in \"$@\"; do printf 'arg %s\\n' \"$arg\"; done\n  echo end\n} > ";
  script += Quoted(reports) + "\n";
  if (holdUntilReleased) script += "read line < " + Quoted(release) + "\n";
  folder_.WriteFile("bin/xdg-open", script);
  std::filesystem::permissions(folder_.path() / "bin" / "xdg-open",
                               std::filesystem::perms::owner_all);

  const char* path = std::getenv("PATH");
  oldPath_ = path != nullptr ? path : "/usr/bin:/bin";
  setenv("PATH", (folder_.Sub("bin") + ":" + oldPath_).c_str(), 1);
}

StandInOpener::~StandInOpener() {
  setenv("PATH", oldPath_.c_str(), 1);
  if (reports_ >= 0) close(reports_);
}

bool StandInOpener::ReadLine(std::string& line) {
  const auto deadline = std::chrono::steady_clock::now() + kReportWait;
  for (;;) {
    const size_t newline = buffered_.find('\n');
    if (newline != std::string::npos) {
      line = buffered_.substr(0, newline);
      buffered_.erase(0, newline + 1);
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{reports_, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno != EINTR) return false;
    if (polled <= 0) continue;
    char chunk[512];
    const ssize_t got = read(reports_, chunk, sizeof chunk);
    if (got > 0) buffered_.append(chunk, static_cast<size_t>(got));
  }
}

std::optional<StandInOpener::Start> StandInOpener::NextStart() {
  Start start;
  std::string line;
  while (ReadLine(line)) {
    if (line.rfind("pid ", 0) == 0) {
      start = Start{static_cast<pid_t>(std::atoi(line.c_str() + 4)), {}};
    } else if (line.rfind("arg ", 0) == 0) {
      start.args.push_back(line.substr(4));
    } else if (line == "end") {
      return start;
    }
  }
  return std::nullopt;
}

void StandInOpener::Release() {
  const int release = open(folder_.Sub("release").c_str(), O_WRONLY | O_CLOEXEC);
  if (release < 0) {
    ADD_FAILURE() << "the release pipe does not open";
    return;
  }
  if (write(release, "\n", 1) != 1) ADD_FAILURE() << "the release pipe takes no line";
  close(release);
}

}  // namespace platform_test
