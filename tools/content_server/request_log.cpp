#include "tools/content_server/request_log.h"

namespace content_server {

bool RequestLog::Open(const std::string& path) {
  if (path.empty()) {
    file_ = stdout;
    return true;
  }
  file_ = std::fopen(path.c_str(), "a");
  owned_ = file_ != nullptr;
  return owned_;
}

RequestLog::~RequestLog() {
  if (owned_) std::fclose(file_);
}

void RequestLog::Write(const std::string& line) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!file_) return;
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

}  // namespace content_server
