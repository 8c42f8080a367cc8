#include "browser/cef_manager.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "base/path_util.h"

namespace comp {

CefManager& CefManager::GetInstance() {
  static CefManager manager;
  return manager;
}

bool CefManager::PrepareRuntimePath() {
  const std::string folder = base::NativePath(base::GetCurrentModuleDirectory() + L"cef");
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;

  const char* oldPath = getenv("PATH");
  const std::string path = oldPath ? folder + ":" + oldPath : folder;
  setenv("PATH", path.c_str(), 1);
  setenv("ComSpec", (folder + "/dummy_cmd.exe").c_str(), 1);
  return true;
}

bool CefManager::Initialize(const std::wstring& /*dataFolder*/,
                            const CefRuntimeSettings& /*settings*/) {
  // No runtime is bound into this build: nothing starts and the flag stays clear.
  return false;
}

}  // namespace comp
