// A helper program started by a test, with its stdin and stdout connected to the test.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform_test {

class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();  // kills a child that is still running
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The next line of the child's output without the newline; false at end of output or when
  // timeoutMs passes first.
  bool ReadLine(std::string* line, int timeoutMs = 10000);
  // Closes the child's stdin (the helpers treat that as "finish").
  void CloseInput();
  void Kill(int signal);
  // Waits for the child to end; its exit status, or -1 when it died by a signal.
  int Wait();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string buffered_;
  bool waited_ = false;
};

}  // namespace platform_test
