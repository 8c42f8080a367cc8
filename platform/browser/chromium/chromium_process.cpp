/*
 * Runs the browser as a child process that is talked to over two pipes. Start makes the pipes,
 * spawns the program and keeps the parent's two ends along with the process id. Stop closes the
 * command end before it waits, polls for the exit and then kills the process group. It leaves the
 * answer end open, so a reader can still drain it until CloseAnswerEnd or the destructor closes
 * it.
 */
#include "platform/browser/chromium/chromium_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

namespace {

// Descriptors this high never collide with the child's 3 and 4, so that the duplication into
// them always clears close-on-exec.
constexpr int kFirstHighFd = 10;

int MoveHigh(int fd) {
  // The duplicate takes the lowest free number from 10 up and keeps close-on-exec, so the original
  // can be closed right after.
  const int high = fcntl(fd, F_DUPFD_CLOEXEC, kFirstHighFd);
  close(fd);
  return high;
}

void CloseFd(int& fd) {
  // Setting -1 makes a repeated call do nothing, which the destructor relies on when Stop has run
  // before it.
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

ChromiumProcess::~ChromiumProcess() {
  Stop(std::chrono::milliseconds(2000));
  CloseAnswerEnd();
}

std::optional<std::string> ChromiumProcess::FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  const std::string folders = path;
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    // The last entry has no colon after it. For "/bin:/usr" the ends are 4 and 9, so start becomes
    // 10, past the size of 9, and the loop ends.
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    // An empty entry would mean the current folder: not searched.
    if (!folder.empty()) {
      const std::string candidate = folder + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

bool ChromiumProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& logFile, std::string* error) {
  int commands[2] = {-1, -1};
  int answers[2] = {-1, -1};
  if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) {
    *error = std::string("cannot make the pipe: ") + std::strerror(errno);
    // When only the second pipe2 fails, the first pair is already open and the other still holds
    // -1.
    for (int fd : {commands[0], commands[1], answers[0], answers[1]})
      if (fd >= 0) close(fd);
    return false;
  }
  for (int* fd : {&commands[0], &commands[1], &answers[0], &answers[1]}) *fd = MoveHigh(*fd);

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  argv.push_back("--remote-debugging-pipe");
  std::vector<char*> pointers;
  // The pointers refer to the strings inside argv, which must stay unchanged until posix_spawn
  // returns.
  for (std::string& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, logFile.empty() ? "/dev/null" : logFile.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, commands[0], 3);
  posix_spawn_file_actions_adddup2(&actions, answers[1], 4);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  // Group 0 gives the child a group numbered like its own pid, which is what kill(-pid_) in Stop
  // addresses.
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t none;
  sigemptyset(&none);
  // Without an empty mask the child would inherit the signals blocked in the calling thread.
  posix_spawnattr_setsigmask(&attributes, &none);

  pid_t child = -1;
  const int result =
      posix_spawn(&child, program.c_str(), &actions, &attributes, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The parent lets go of the child's ends; if it kept answers[1], reading the answers would never
  // reach end of file.
  close(commands[0]);
  close(answers[1]);
  if (result != 0) {
    close(commands[1]);
    close(answers[0]);
    *error = "cannot start " + program + ": " + std::strerror(result);
    return false;
  }
  pid_ = child;
  commandFd_ = commands[1];
  answerFd_ = answers[0];
  return true;
}

bool ChromiumProcess::WaitForExit(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    // An error other than EINTR, such as no child being left to wait for, counts as ended.
    if (done == pid_ || (done < 0 && errno != EINTR)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool ChromiumProcess::Stop(std::chrono::milliseconds grace) {
  CloseFd(commandFd_);
  if (pid_ <= 0) return true;
  const bool ended = WaitForExit(grace);
  if (!ended) {
    kill(-pid_, SIGKILL);
    WaitForExit(std::chrono::milliseconds(5000));
  }
  // Helpers that outlived the browser go with its group.
  kill(-pid_, SIGKILL);
  pid_ = -1;
  return ended;
}

void ChromiumProcess::CloseAnswerEnd() { CloseFd(answerFd_); }

}  // namespace platform
