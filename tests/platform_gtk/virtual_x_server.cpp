#include "tests/platform_gtk/virtual_x_server.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace platform_test {

VirtualXServer::~VirtualXServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

bool VirtualXServer::Start(std::string* error, const std::string& size) {
  int fds[2];
  if (pipe(fds) != 0) {
    *error = "pipe failed";
    return false;
  }
  // -displayfd: the server chooses a free display and writes its number; -terminate: it ends
  // when its last client disconnects. Its standard streams are not the test's: a server left
  // behind by a test that died must not keep the test runner's output pipe open.
  const std::string fd = std::to_string(fds[1]);
  std::vector<std::string> args = {"Xvfb",       "-displayfd", fd,    "-screen",   "0",
                                   size + "x24", "-nolisten",  "tcp", "-terminate"};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", 00, 0);  // O_RDONLY
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 01, 0);  // O_WRONLY
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 01, 0);
  const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    *error = "Xvfb could not be started (is the xvfb package installed?)";
    return false;
  }
  std::string number;
  pollfd entry{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&entry, 1, 30000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    *error = "Xvfb did not report a display";
    return false;
  }
  display_ = ":" + number;
  return true;
}

}  // namespace platform_test
