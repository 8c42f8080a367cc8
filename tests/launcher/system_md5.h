// The digest that the system's md5sum tool computes for a file, to check ours against.
#pragma once

#include <stdio.h>

#include <string>

// 32 lowercase hexadecimal digits, or an empty text when the tool cannot be run.
inline std::string SystemMd5(const std::string& path) {
  const std::string command = "md5sum '" + path + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  char line[128] = {};
  const bool got = fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  return got ? std::string(line, 32) : "";
}
