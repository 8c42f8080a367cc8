// The browser program in a process of its own, its DevTools pipe on the child's descriptors 3
// (commands in) and 4 (answers out). Started without a shell from an argument vector, in a
// process group of its own so that its helper processes end with it. The child also ends on
// its own once the pipe closes, which happens when the launcher goes in any way.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ChromiumProcess {
 public:
  // The program's name, looked for along PATH.
  static constexpr char kProgramName[] = "chromium-headless-shell";

  ChromiumProcess() = default;
  // Ends the child as Stop does.
  ~ChromiumProcess();
  ChromiumProcess(const ChromiumProcess&) = delete;
  ChromiumProcess& operator=(const ChromiumProcess&) = delete;

  // The first executable file of the name along PATH; none when there is no such file.
  static std::optional<std::string> FindProgram(const std::string& name);

  // Starts `program` with `arguments` (without the program itself) and the pipe switch; its
  // standard error is appended to `logFile` (empty: dropped). False with `error` set when it
  // could not start.
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& logFile, std::string* error);

  // Our ends of the pipe; -1 when not running. Closing the command end tells the child to go.
  int commandFd() const { return commandFd_; }
  int answerFd() const { return answerFd_; }
  pid_t pid() const { return pid_; }

  // Closes our command end, waits up to `grace` for the child to end, then kills its whole
  // process group. Bounded. True when the child ended by itself (or did not run).
  bool Stop(std::chrono::milliseconds grace);
  // Closes our answer end after the reader of it is done.
  void CloseAnswerEnd();

 private:
  // Whether the child ended within `limit`; reaps it.
  bool WaitForExit(std::chrono::milliseconds limit);

  pid_t pid_ = -1;
  int commandFd_ = -1;
  int answerFd_ = -1;
};

}  // namespace platform
