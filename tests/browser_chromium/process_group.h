// The processes of a process group that still run (zombies left to be reaped do not count),
// read from /proc, and a wait for the group to end.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// A process as /proc tells it now.
struct ProcessStat {
  pid_t pid = 0;
  char state = 0;
  pid_t parent = 0;
  pid_t group = 0;
  // Zombies and dead processes, left only to be reaped, do not run.
  bool running() const { return state != 'Z' && state != 'X'; }
};

inline std::vector<ProcessStat> ListProcesses() {
  std::vector<ProcessStat> processes;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // The fields after the command, which is in parentheses and may hold spaces.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(line.substr(close + 1));
    ProcessStat process;
    process.pid = static_cast<pid_t>(std::stoi(name));
    fields >> process.state >> process.parent >> process.group;
    processes.push_back(process);
  }
  return processes;
}

inline int LiveProcessesOfGroup(pid_t group) {
  int live = 0;
  for (const ProcessStat& process : ListProcesses()) {
    if (process.group == group && process.running()) ++live;
  }
  return live;
}

// Whether every process of the group has ended (or is only left to be reaped) before a
// generous deadline: a killed process takes a moment to go.
inline bool GroupEnds(pid_t group) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    if (LiveProcessesOfGroup(group) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace platform
