// Starting a program that runs on beside its caller: the game, the launcher's own copy for a
// self-update, the opener of links.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Where the program to start is looked for.
enum class ProgramLookup {
  kPathAsGiven,  // the program text is a path (relative paths from the caller's folder)
  kSearchPath,   // a bare program name is searched in the folders of PATH
};

// Starts `program` with `args` as its argument vector (args[0] included), never through a
// shell, in `folder` when it is not empty. The caller does not wait for it: a detached thread
// reaps the child when it ends, so a long run leaves no finished processes behind.
// 0 when the program was started, else the errno value of the failure.
[[nodiscard]] int StartDetachedProcess(const std::string& program,
                                       const std::vector<std::string>& args,
                                       const std::string& folder, ProgramLookup lookup);

}  // namespace platform
