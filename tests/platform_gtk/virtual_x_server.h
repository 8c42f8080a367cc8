// A private virtual X server for one test process, on a display number the server picks.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform_test {

class VirtualXServer {
 public:
  VirtualXServer() = default;
  ~VirtualXServer();  // ends the server, so none outlives the test process
  VirtualXServer(const VirtualXServer&) = delete;
  VirtualXServer& operator=(const VirtualXServer&) = delete;

  // Starts the server with one screen of that size ("WIDTHxHEIGHT", 24-bit); false with a
  // reason when it cannot start.
  bool Start(std::string* error, const std::string& size = "1024x768");
  // ":N", valid after Start.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace platform_test
