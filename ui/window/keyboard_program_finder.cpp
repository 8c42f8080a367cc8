#include "ui/window/keyboard_program_finder.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <system_error>

namespace ui {
namespace {

// On-screen keyboards of the Linux desktops, the preferred ones first.
constexpr const char* kKeyboardPrograms[] = {"onboard", "squeekboard", "florence",
                                             "matchbox-keyboard", "xvkbd"};

bool IsExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindKeyboardProgram(const std::string& searchPath) {
  for (const char* program : kKeyboardPrograms) {
    std::istringstream folders(searchPath);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
      if (folder.empty() || folder.front() != '/') continue;
      const std::filesystem::path candidate = std::filesystem::path(folder) / program;
      if (IsExecutableFile(candidate)) return candidate.string();
    }
  }
  return {};
}

}  // namespace ui
