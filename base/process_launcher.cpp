#include "base/process_launcher.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/fs_path.h"
#include "platform/kernel/detached_process.h"
#include "platform/windows.h"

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
  const std::vector<std::string> args = ArgumentVector(program, arguments);
  const std::string workingFolder =
      folder.empty() ? std::string() : FsPath(NarrowPath(folder)).string();
  // The path is resolved before the child changes folder, as a relative program path names a
  // file of the caller's folder.
  std::error_code error;
  const std::string executable = std::filesystem::absolute(args[0], error).string();
  return platform::StartDetachedProcess(executable, args, workingFolder,
                                        platform::ProgramLookup::kPathAsGiven) == 0;
}
