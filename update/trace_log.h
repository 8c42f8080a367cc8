#pragma once

#include <string>

// The download trace "dltrace.log": diagnostic lines of the transfer engine, without time
// stamps. Failures to write lose the line.
class TraceLog {
 public:
  // Uses path from now on and empties the file (creating it). An empty path writes nothing.
  void Reset(const std::string& path);
  void Append(const std::string& line) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
