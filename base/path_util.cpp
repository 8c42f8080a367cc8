#include "base/path_util.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "base/string_util.h"
#include "platform/native_path.h"

namespace base {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDirectory(const std::string& native_path) {
  struct stat info;
  return stat(native_path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::wstring ExecutablePath() {
  char buffer[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer));
  if (length <= 0 || static_cast<size_t>(length) >= sizeof(buffer)) return std::wstring();
  return ui::StringUtil::MbcsToWide(std::string(buffer, static_cast<size_t>(length)),
                                    ui::StringUtil::kCodePageUtf8);
}

// Where the executable's ELF header is mapped: the first object that the dynamic linker
// reports is the executable itself.
uintptr_t ExecutableBase() {
  uintptr_t base = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        uintptr_t lowest = UINTPTR_MAX;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const auto& header = info->dlpi_phdr[i];
          if (header.p_type == PT_LOAD && header.p_vaddr < lowest) lowest = header.p_vaddr;
        }
        *static_cast<uintptr_t*>(data) = info->dlpi_addr + (lowest == UINTPTR_MAX ? 0 : lowest);
        return 1;  // the first entry is enough
      },
      &base);
  return base;
}

}  // namespace

std::string NativePath(std::string_view path) { return platform::NativePath(path); }

std::string NativePath(const std::wstring& path) {
  return NativePath(ui::StringUtil::WideToMbcs(path, ui::StringUtil::kCodePageUtf8));
}

bool FileExists(const std::wstring& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(NativePath(path), error);
}

std::wstring GetModuleFilePath(HMODULE module) {
  if (module == nullptr || reinterpret_cast<uintptr_t>(module) == ExecutableBase()) {
    return ExecutablePath();
  }
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(module), &info) == 0 || info.dli_fname == nullptr ||
      info.dli_fbase != reinterpret_cast<void*>(module)) {
    return std::wstring();
  }
  return ui::StringUtil::MbcsToWide(info.dli_fname, ui::StringUtil::kCodePageUtf8);
}

HMODULE GetCurrentModuleHandle() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&GetCurrentModuleHandle), &info) == 0) return nullptr;
  return static_cast<HMODULE>(info.dli_fbase);
}

std::wstring GetCurrentModuleDirectory() {
  std::wstring directory;
  if (!GetDirectoryPart(GetModuleFilePath(GetCurrentModuleHandle()), directory)) return L".\\";
  return directory;
}

bool GetDirectoryPart(const std::wstring& path, std::wstring& directory) {
  if (path.size() < 2) return false;
  for (size_t i = path.size() - 1; i >= 1; --i) {
    if (IsSeparator(path[i])) {
      directory = path.substr(0, i + 1);
      return true;
    }
  }
  return false;
}

bool SplitPathComponents(const wchar_t* path, std::vector<std::wstring>& components) {
  components.clear();
  if (path == nullptr) return false;
  std::wstring current;
  bool in_separators = false;
  for (const wchar_t* p = path; *p != L'\0'; ++p) {
    if (IsSeparator(*p)) {
      if (!in_separators) components.push_back(current + L'\\');
      current.clear();
      in_separators = true;
    } else {
      current.push_back(*p);
      in_separators = false;
    }
  }
  if (!current.empty()) components.push_back(current);
  return true;
}

bool CreateDirectoryRecursive(const wchar_t* path) {
  if (path == nullptr) return false;
  if (IsDirectory(NativePath(path))) return true;
  std::vector<std::wstring> components;
  if (!SplitPathComponents(path, components) || components.empty()) return false;
  std::wstring prefix;
  for (const std::wstring& component : components) {
    prefix += component;
    std::string native = NativePath(prefix);
    if (IsDirectory(native)) continue;
    if (mkdir(native.c_str(), 0777) != 0 && (errno != EEXIST || !IsDirectory(native))) {
      return false;
    }
  }
  return true;
}

}  // namespace base
