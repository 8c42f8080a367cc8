// The running process: command line, module path and ids.
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/kernel/command_line.h"
#include "platform/kernel/utf_convert.h"
#include "platform/user/system_modules.h"
#include "platform/win_error.h"
#include "platform/win_process.h"

namespace {

// Stands for the executable's module: any stable non-null value.
char moduleToken;

std::wstring ExecutablePath() {
  std::string path(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0) return {};
  path.resize(static_cast<size_t>(n));
  return platform::Utf8ToWide(path);
}

// The process's own arguments and the line rebuilt from them. Windows' rules cannot express
// every program path in a line (a '"' in it ends the quoted program name), so a split of this
// very line gives back the arguments themselves. Built once and kept for the process's life,
// as the system's own copy is.
struct OwnCommandLine {
  std::vector<std::wstring> args;
  std::wstring line;
};

OwnCommandLine& Own() {
  static OwnCommandLine own = [] {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    OwnCommandLine built;
    size_t start = 0;
    while (start < raw.size()) {
      size_t stop = raw.find('\0', start);
      if (stop == std::string::npos) stop = raw.size();
      built.args.push_back(platform::Utf8ToWide(raw.substr(start, stop - start)));
      if (!built.line.empty()) built.line.push_back(L' ');
      built.line += platform::QuoteArgument(built.args.back());
      start = stop + 1;
    }
    return built;
  }();
  return own;
}

}  // namespace

LPWSTR GetCommandLineW() { return Own().line.data(); }

LPWSTR* CommandLineToArgvW(LPCWSTR cmdLine, int* numArgs) {
  if (!numArgs || !cmdLine) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::vector<std::wstring> args;
  if (*cmdLine == L'\0') {
    args.push_back(ExecutablePath());
  } else if (!Own().args.empty() && Own().line == cmdLine) {
    args = Own().args;
  } else {
    args = platform::SplitCommandLine(cmdLine);
  }
  // One block: the pointer array, then the terminated strings.
  size_t bytes = (args.size() + 1) * sizeof(LPWSTR);
  for (const auto& arg : args) bytes += (arg.size() + 1) * sizeof(wchar_t);
  auto* block = static_cast<LPWSTR*>(std::malloc(bytes));
  if (!block) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto* text = reinterpret_cast<wchar_t*>(block + args.size() + 1);
  for (size_t i = 0; i < args.size(); ++i) {
    block[i] = text;
    std::memcpy(text, args[i].c_str(), (args[i].size() + 1) * sizeof(wchar_t));
    text += args[i].size() + 1;
  }
  block[args.size()] = nullptr;
  *numArgs = static_cast<int>(args.size());
  return block;
}

HLOCAL LocalFree(HLOCAL mem) {
  std::free(mem);
  return nullptr;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
  if (module && module != GetModuleHandleW(nullptr)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  const std::wstring path = ExecutablePath();
  if (path.empty() || size == 0 || !fileName) {
    SetLastError(path.empty() ? ERROR_FILE_NOT_FOUND : ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (path.size() >= size) {
    std::memcpy(fileName, path.c_str(), (size - 1) * sizeof(wchar_t));
    fileName[size - 1] = L'\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(fileName, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(path.size());
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  if (moduleName) {
    if (HMODULE system = platform::FindSystemModule(moduleName)) return system;
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<HMODULE>(&moduleToken);
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }
DWORD GetCurrentThreadId() { return static_cast<DWORD>(syscall(SYS_gettid)); }
