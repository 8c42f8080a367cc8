// What the launcher asked of the scripted runtime, one line per call, for tests to read.
// Any thread.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class FakeEventLog {
 public:
  void Add(std::string line) {
    std::lock_guard<std::mutex> guard(lock_);
    lines_.push_back(std::move(line));
  }
  // The lines so far; the log is empty afterwards.
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> guard(lock_);
    return std::exchange(lines_, {});
  }

 private:
  std::mutex lock_;
  std::vector<std::string> lines_;  // guarded by lock_
};

}  // namespace platform
