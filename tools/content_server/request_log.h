#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace content_server {

// One line per request, written and flushed at once so that a test reading the log sees
// every request that was answered.
class RequestLog {
 public:
  // Empty path: the lines go to stdout.
  [[nodiscard]] bool Open(const std::string& path);
  ~RequestLog();

  void Write(const std::string& line);

 private:
  std::mutex mutex_;
  std::FILE* file_ = nullptr;  // guarded by mutex_
  bool owned_ = false;
};

}  // namespace content_server
