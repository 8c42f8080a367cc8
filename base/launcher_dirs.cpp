#include "base/launcher_dirs.h"

#include <string>

#include "base/path_util.h"

namespace {

template <typename Text>
Text JoinFolder(const Text& parent, const Text& name) {
  return parent + typename Text::value_type('\\') + name;
}

}  // namespace

// Function-local statics: built exactly once even when two threads ask first together.

const char* GetLauncherDirA() {
  static const std::string dir = ".";
  return dir.c_str();
}

const wchar_t* GetLauncherDirW() {
  static const std::wstring dir = L".";
  return dir.c_str();
}

const char* GetSaveDirA() {
  static const std::string dir = JoinFolder<std::string>(GetLauncherDirA(), "save");
  return dir.c_str();
}

const wchar_t* GetSaveDirW() {
  static const std::wstring dir = JoinFolder<std::wstring>(GetLauncherDirW(), L"save");
  return dir.c_str();
}

const wchar_t* GetUpdateDirW() {
  static const std::wstring dir = JoinFolder<std::wstring>(GetLauncherDirW(), L"update");
  return dir.c_str();
}

const wchar_t* GetExceptionDirW() {
  static const std::wstring dir = JoinFolder<std::wstring>(GetLauncherDirW(), L"exception");
  return dir.c_str();
}

const char* GetPreDownloadDirA() {
  static const std::string updateDir = JoinFolder<std::string>(GetLauncherDirA(), "update");
  static const std::string dir = JoinFolder<std::string>(updateDir, "predownload");
  return dir.c_str();
}

const char* GetLauncherVersionMapPathA() {
  static const std::string path =
      JoinFolder<std::string>(GetLauncherDirA(), "launcher_version_map.txt");
  return path.c_str();
}

const wchar_t* GetDefaultGamePath() {
  static const std::wstring path = base::GetCurrentModuleDirectory() + L"Morvandel Game";
  return path.c_str();
}
