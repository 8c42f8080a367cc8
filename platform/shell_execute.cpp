#include "platform/shell_execute.h"

#include <strings.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kernel/detached_process.h"

namespace {

HINSTANCE Result(INT_PTR code) { return reinterpret_cast<HINSTANCE>(code); }

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const size_t length = std::strlen(prefix);
  return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

// "http://" or "https://" (in any case) followed by the start of a host.
bool IsWebUrl(const std::string& text) {
  for (const char* scheme : {"http://", "https://"}) {
    if (!StartsWithNoCase(text, scheme)) continue;
    const size_t host = std::strlen(scheme);
    return host < text.size() && std::strchr("/?#", text[host]) == nullptr;
  }
  return false;
}

// What a refusal names of the text: its scheme when it has one. The rest of the text stays out
// of the log, as it may carry anything.
std::string SchemeForLog(const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 32) return "none";
  for (size_t i = 0; i < colon; ++i) {
    const char c = text[i];
    const bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    if (!schemeChar) return "none";
  }
  return text.substr(0, colon);
}

INT_PTR ResultOfSpawnError(int error) {
  switch (error) {
    case ENOENT:
      return SE_ERR_FNF;
    case EACCES:
      return SE_ERR_ACCESSDENIED;
    default:
      return SE_ERR_OOM;
  }
}

}  // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR operation, LPCSTR file, LPCSTR, LPCSTR, INT) {
  if (operation != nullptr && std::strcmp(operation, "open") != 0) {
    std::fprintf(stderr, "ShellExecuteA: verb \"%s\" is not supported\n", operation);
    return Result(SE_ERR_NOASSOC);
  }
  const std::string url = file != nullptr ? file : "";
  if (!IsWebUrl(url)) {
    std::fprintf(stderr,
                 "ShellExecuteA: refused to open a link that is not an http or https URL"
                 " (scheme: %s)\n",
                 SchemeForLog(url).c_str());
    return Result(SE_ERR_NOASSOC);
  }
  const int error = platform::StartDetachedProcess("xdg-open", {"xdg-open", url}, std::string(),
                                                   platform::ProgramLookup::kSearchPath);
  if (error != 0) {
    std::fprintf(stderr, "ShellExecuteA: xdg-open could not be started: %s\n",
                 std::strerror(error));
    return Result(ResultOfSpawnError(error));
  }
  return Result(42);
}
