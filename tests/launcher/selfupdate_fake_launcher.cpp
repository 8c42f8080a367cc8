// A stand-in for launcher.exe in the self-update tests. Its replacement run is the launcher's
// own; its launcher run only records itself.
//
//   <exe> replace <source> <target> <run>   the replacement run
//   <exe> old <hold-ms> [twice]              a launcher that ends with a self-update: it holds
//                                            the launcher instance, starts the temporary copy
//                                            to replace launcher.exe and restart it (with
//                                            "twice" a second copy that only applies the
//                                            lists, as the exit does when runtime or font
//                                            files are pending too), and ends hold-ms
//                                            milliseconds later
//   <exe> hold instance|replace              holds the launcher instance or the replacement
//                                            runs' lock, says "held" on its output and lets go
//                                            when its input ends
//   <exe>                                    appends "first" or "second" (was another launcher
//                                            running?) to runs.txt in its folder and ends
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <thread>

#include "launcher/command_line.h"
#include "launcher/replace_run.h"
#include "launcher/self_update_restart.h"
#include "platform/windows.h"

int main(int argc, char** argv) {
  std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  const CommandLine line = CommandLine::FromProcess();
  if (line.mode() == CommandLine::Mode::kReplace) RunReplaceMode(line);

  if (argc == 3 && std::string(argv[1]) == "hold") {
    HANDLE held = std::string(argv[2]) == "instance"
                      ? CreateSemaphoreW(nullptr, 1, 1, kLauncherInstanceName)
                      : CreateMutexW(nullptr, FALSE, kReplaceRunLockName);
    std::cout << "held" << std::endl;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    CloseHandle(held);
    return 0;
  }
  HANDLE instance = CreateSemaphoreW(nullptr, 1, 1, kLauncherInstanceName);
  const bool first = GetLastError() != ERROR_ALREADY_EXISTS;
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "old") {
    RestartForSelfUpdate(kLauncherExePath, true);
    if (argc == 4) RestartForSelfUpdate(L"", false);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argv[2])));
    return 0;
  }
  std::ofstream("runs.txt", std::ios::app) << (first ? "first" : "second") << "\n";
  CloseHandle(instance);
  return 0;
}
