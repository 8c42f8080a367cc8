/*
 * Spawns a program with the caller's environment and leaves a background thread to collect its
 * exit status. Failures are reported through the return value, as the spawn calls return an error
 * number.
 */
#include "platform/kernel/detached_process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace platform {

int StartDetachedProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& folder, ProgramLookup lookup) {
  // The spawn calls take the vector as non-const but do not change it.
  std::vector<char*> argv;
  // The pointers borrow from args, which outlives the spawn call.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The folder change happens in the child, so the caller's working folder stays as it is.
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  const int result =
      lookup == ProgramLookup::kSearchPath
          ? posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ)
          : posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) return result;
  // The process id is captured by value because the thread outlives this call. waitpid is repeated
  // when a signal interrupts it.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return 0;
}

}  // namespace platform
