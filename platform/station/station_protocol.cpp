#include "platform/station/station_protocol.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "platform/win_message.h"

namespace platform {

namespace {

constexpr uint32_t kMagic = 0x54535450;  // request and reply marker
constexpr uint32_t kMaxText = 64 * 1024;
constexpr uint32_t kMaxWindows = 65536;

using Clock = std::chrono::steady_clock;

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, void* out, size_t size, Clock::time_point deadline, bool bounded) {
  auto* bytes = static_cast<char*>(out);
  size_t done = 0;
  while (done < size) {
    int waitMs = -1;
    if (bounded) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      waitMs = static_cast<int>(left);
    }
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, waitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = recv(fd, bytes + done, size - done, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

template <typename T>
void Put(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

struct Reader {
  int fd;
  Clock::time_point deadline;
  bool bounded;
  template <typename T>
  bool Get(T* value) {
    return ReadAll(fd, value, sizeof(T), deadline, bounded);
  }
  bool GetText(std::string* text) {
    uint32_t size = 0;
    if (!Get(&size) || size > kMaxText) return false;
    text->resize(size);
    return size == 0 || ReadAll(fd, text->data(), size, deadline, bounded);
  }
};

Reader MakeReader(int fd, int timeoutMs) {
  return Reader{fd, Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                timeoutMs >= 0};
}

}  // namespace

bool WriteStationRequest(int fd, const StationRequest& request) {
  std::string out;
  Put(out, kMagic);
  Put(out, request.op);
  Put(out, request.hwnd);
  Put(out, request.msg);
  Put(out, request.wParam);
  Put(out, request.lParam);
  Put(out, static_cast<uint32_t>(request.text.size()));
  out += request.text;
  return WriteAll(fd, out);
}

bool ReadStationRequest(int fd, int timeoutMs, StationRequest* request) {
  Reader in = MakeReader(fd, timeoutMs);
  uint32_t magic = 0;
  return in.Get(&magic) && magic == kMagic && in.Get(&request->op) && in.Get(&request->hwnd) &&
         in.Get(&request->msg) && in.Get(&request->wParam) && in.Get(&request->lParam) &&
         in.GetText(&request->text);
}

bool WriteStationReply(int fd, const StationReply& reply) {
  std::string out;
  Put(out, kMagic);
  Put(out, static_cast<int32_t>(reply.status));
  Put(out, reply.value);
  Put(out, static_cast<uint32_t>(reply.text.size()));
  out += reply.text;
  Put(out, static_cast<uint32_t>(reply.windows.size()));
  for (const auto& window : reply.windows) {
    Put(out, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(window.hwnd)));
    Put(out, static_cast<uint64_t>(window.zStamp));
  }
  return WriteAll(fd, out);
}

bool ReadStationReply(int fd, int timeoutMs, StationReply* reply) {
  Reader in = MakeReader(fd, timeoutMs);
  uint32_t magic = 0;
  int32_t status = 0;
  uint32_t count = 0;
  if (!in.Get(&magic) || magic != kMagic || !in.Get(&status) || !in.Get(&reply->value) ||
      !in.GetText(&reply->text) || !in.Get(&count) || count > kMaxWindows) {
    return false;
  }
  reply->status = static_cast<StationStatus>(status);
  reply->windows.resize(count);
  for (auto& window : reply->windows) {
    uint64_t hwnd = 0;
    uint64_t stamp = 0;
    if (!in.Get(&hwnd) || !in.Get(&stamp)) return false;
    window.hwnd = reinterpret_cast<HWND>(static_cast<uintptr_t>(hwnd));
    window.zStamp = stamp;
  }
  return true;
}

bool PeerIsSameUser(int fd) {
  ucred credentials{};
  socklen_t size = sizeof(credentials);
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == getuid();
}

bool MayCrossProcesses(uint32_t msg) {
  // System messages below WM_USER carry pointers in many cases (WM_SETTEXT, WM_TIMER's
  // callback, WM_WINDOWPOSCHANGED...): only these integer-only ones may come from outside.
  switch (msg) {
    case WM_NULL:
    case WM_CLOSE:
    case WM_SYSCOMMAND:
    case WM_FONTCHANGE:
      return true;
    default:
      return msg >= WM_USER;
  }
}

}  // namespace platform
