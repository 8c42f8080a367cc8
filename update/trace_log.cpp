/*
 * Opens and closes the log for each line, so no handle stays open between calls.
 */
#include "update/trace_log.h"

#include <cstdio>

void TraceLog::Reset(const std::string& path) {
  path_ = path;
  if (path_.empty()) return;
  if (std::FILE* file = std::fopen(path_.c_str(), "wb")) std::fclose(file);
}

// Adds no line end; the caller supplies it.
void TraceLog::Append(const std::string& line) const {
  if (path_.empty()) return;
  std::FILE* file = std::fopen(path_.c_str(), "ab");
  if (!file) return;
  std::fwrite(line.data(), 1, line.size(), file);
  std::fclose(file);
}
