#include "platform/station/station_client.h"

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>

#include "platform/kernel/utf_convert.h"
#include "platform/station/runtime_folder.h"
#include "platform/station/station_protocol.h"
#include "platform/win_error.h"
#include "platform/win_process.h"

namespace platform {

namespace {

// Queries are answered without waiting for any window's thread: a short bound suffices.
constexpr int kQueryTimeoutMs = 2000;

std::string SocketPath(DWORD processId) {
  const std::string folder = RuntimeFolder::Sub("windows");
  return folder.empty() ? std::string() : folder + "/" + std::to_string(processId) + ".sock";
}

// A connected, verified socket to the process's station, or -1. A socket file that nobody
// listens on belongs to a dead process and is removed.
int Connect(DWORD processId) {
  const std::string path = SocketPath(processId);
  sockaddr_un address{};
  if (path.empty() || path.size() >= sizeof(address.sun_path)) return -1;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    if (errno == ECONNREFUSED) unlink(path.c_str());
    close(fd);
    return -1;
  }
  if (!PeerIsSameUser(fd)) {
    close(fd);
    return -1;
  }
  return fd;
}

bool Exchange(DWORD processId, const StationRequest& request, int timeoutMs, StationReply* reply) {
  const int fd = Connect(processId);
  if (fd < 0) return false;
  const bool ok = WriteStationRequest(fd, request) && ReadStationReply(fd, timeoutMs, reply);
  close(fd);
  return ok;
}

StationRequest RequestFor(HWND hwnd, uint32_t op) {
  StationRequest request;
  request.op = op;
  request.hwnd = reinterpret_cast<uintptr_t>(hwnd);
  return request;
}

std::vector<DWORD> PeerProcesses() {
  std::vector<DWORD> peers;
  const std::string folder = RuntimeFolder::Sub("windows");
  DIR* dir = folder.empty() ? nullptr : opendir(folder.c_str());
  if (!dir) return peers;
  while (const dirent* entry = readdir(dir)) {
    char* end = nullptr;
    const unsigned long pid = std::strtoul(entry->d_name, &end, 10);
    if (end == entry->d_name || std::strcmp(end, ".sock") != 0) continue;
    if (pid != 0 && pid != GetCurrentProcessId()) peers.push_back(static_cast<DWORD>(pid));
  }
  closedir(dir);
  return peers;
}

}  // namespace

std::vector<StationWindow> StationClient::ListOtherProcesses() {
  std::vector<StationWindow> windows;
  for (DWORD pid : PeerProcesses()) {
    StationReply reply;
    if (Exchange(pid, RequestFor(nullptr, static_cast<uint32_t>(StationOp::kList)), kQueryTimeoutMs,
                 &reply) &&
        reply.status == StationStatus::kOk) {
      for (const auto& window : reply.windows) {
        // A process lists only its own windows.
        if (ProcessOfWindow(window.hwnd) == pid) windows.push_back(window);
      }
    }
  }
  return windows;
}

bool StationClient::Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  StationRequest request = RequestFor(hwnd, static_cast<uint32_t>(StationOp::kPost));
  request.msg = msg;
  request.wParam = wParam;
  request.lParam = lParam;
  StationReply reply;
  return Exchange(ProcessOfWindow(hwnd), request, kQueryTimeoutMs, &reply) &&
         reply.status == StationStatus::kOk;
}

bool StationClient::Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT timeoutMs,
                         LRESULT* result) {
  StationRequest request = RequestFor(hwnd, static_cast<uint32_t>(StationOp::kSend));
  request.msg = msg;
  request.wParam = wParam;
  request.lParam = lParam;
  StationReply reply;
  const int fd = Connect(ProcessOfWindow(hwnd));
  if (fd < 0) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  const bool written = WriteStationRequest(fd, request);
  const int left =
      written ? AwaitReadableServingSent(fd, static_cast<int>(std::min<UINT>(timeoutMs, INT_MAX)))
              : -1;
  const bool answered = left >= 0 && ReadStationReply(fd, left, &reply);
  // Closing abandons a send that timed out: the peer's late answer goes nowhere.
  close(fd);
  if (!answered) {
    SetLastError(written ? ERROR_TIMEOUT : ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  if (reply.status != StationStatus::kOk) {
    SetLastError(reply.status == StationStatus::kRefused ? ERROR_ACCESS_DENIED
                                                         : ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  *result = static_cast<LRESULT>(reply.value);
  return true;
}

LONG_PTR StationClient::Ask(HWND hwnd, Query query, WPARAM wParam, const std::wstring& text,
                            std::wstring* answerText) {
  StationRequest request = RequestFor(hwnd, static_cast<uint32_t>(query));
  request.wParam = wParam;
  request.text = WideToUtf8(text);
  StationReply reply;
  if (!Exchange(ProcessOfWindow(hwnd), request, kQueryTimeoutMs, &reply) ||
      reply.status != StationStatus::kOk) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (answerText) *answerText = Utf8ToWide(reply.text);
  return static_cast<LONG_PTR>(reply.value);
}

}  // namespace platform
