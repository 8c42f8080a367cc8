// A stand-in for xdg-open: a script of that name in a fresh folder put first on PATH (for this
// process and what it starts), which reports every start, its process id and its arguments
// through a named pipe to the test. Each test runs in its own process, so changing PATH is
// safe; it is restored at the end.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/launcher/temp_dir.h"

namespace platform_test {

class StandInOpener {
 public:
  struct Start {
    pid_t pid = 0;
    std::vector<std::string> args;  // without the program name
  };

  // With `holdUntilReleased` every started stand-in waits, after it reported, until Release.
  explicit StandInOpener(bool holdUntilReleased = false);
  ~StandInOpener();
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;

  // The next start as the stand-in reported it; none when no report came within a generous
  // time.
  std::optional<Start> NextStart();
  // Lets one held stand-in end; call it only for a start that was reported.
  void Release();

 private:
  bool ReadLine(std::string& line);

  TempDir folder_;
  std::string oldPath_;
  int reports_ = -1;  // read end of the report pipe, opened read-write so it never sees EOF
  std::string buffered_;
};

}  // namespace platform_test
