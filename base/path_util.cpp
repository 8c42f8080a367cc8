#include "base/path_util.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "base/string_util.h"
#include "platform/native_path.h"

namespace base {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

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

}  // namespace base
