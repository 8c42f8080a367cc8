// Starting, waiting for and timing other programs from a benchmark.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

// Starts `args` (searched on PATH), with standard output to `stdoutPath` when given; -1 when
// it cannot be started.
pid_t Spawn(std::vector<std::string> args, const std::string& stdoutPath = "");
// Waits for the program; its exit code, or -1 when it did not exit normally.
int Wait(pid_t pid);
// True when `program` can be started from PATH.
bool Installed(const std::string& program);
double SecondsSince(std::chrono::steady_clock::time_point since);
// Runs a program to its end; the seconds it took, or a negative number when it failed.
double TimeProgram(const std::vector<std::string>& args, const std::string& stdoutPath = "");

}  // namespace bench
