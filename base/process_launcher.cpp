#include "base/process_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "base/fs_path.h"
#include "platform/windows.h"

extern char** environ;

namespace {

// The argument vector of the command line "program" arguments, the program's path first.
std::vector<std::string> ArgumentVector(const std::wstring& program,
                                        const std::wstring& arguments) {
  std::vector<std::string> args{FsPath(NarrowPath(program)).string()};
  if (arguments.empty()) return args;
  const std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  int count = 0;
  LPWSTR* split = CommandLineToArgvW(commandLine.c_str(), &count);
  if (split == nullptr) return args;
  for (int i = 1; i < count; ++i) args.push_back(NarrowPath(split[i]));
  LocalFree(split);
  return args;
}

}  // namespace

bool StartProcess(const std::wstring& program, const std::wstring& arguments,
                  const std::wstring& folder) {
  if (program.empty()) return false;
  std::vector<std::string> args = ArgumentVector(program, arguments);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string workingFolder =
      folder.empty() ? std::string() : FsPath(NarrowPath(folder)).string();
  if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  // The path is resolved before the child changes folder, as a relative program path names a
  // file of the caller's folder.
  std::error_code error;
  const std::string executable = std::filesystem::absolute(args[0], error).string();
  pid_t child = 0;
  const int result =
      posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) return false;
  // Reaps the child when it ends, so a long launcher run leaves no finished processes behind.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}
