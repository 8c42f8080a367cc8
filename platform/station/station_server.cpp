#include "platform/station/station_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/kernel/utf_convert.h"
#include "platform/station/runtime_folder.h"
#include "platform/user/station_link.h"
#include "platform/win_process.h"

namespace platform {

namespace {

// A request must arrive promptly after connecting.
constexpr int kRequestTimeoutMs = 1000;

// Owns an accepted connection until its reply is written.
struct Connection {
  explicit Connection(int descriptor) : fd(descriptor) {}
  ~Connection() { close(fd); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  int fd;
};

HWND ToHwnd(uint64_t value) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(value)); }

StationReply Ok(int64_t value, std::string text = {}) {
  StationReply reply;
  reply.status = StationStatus::kOk;
  reply.value = value;
  reply.text = std::move(text);
  return reply;
}

}  // namespace

StationServer::StationServer() {
  const std::string folder = RuntimeFolder::Sub("windows");
  if (folder.empty() || pipe2(stopPipe_, O_CLOEXEC) != 0) return;
  path_ = folder + "/" + std::to_string(GetCurrentProcessId()) + ".sock";
  const std::string temporary = path_ + ".tmp";
  sockaddr_un address{};
  if (temporary.size() >= sizeof(address.sun_path)) return;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, temporary.c_str(), temporary.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  unlink(temporary.c_str());
  // Bound and listening under a temporary name, then renamed: a peer never finds a socket
  // that refuses connections while its owner lives (refusal means "stale, remove it").
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(fd, 64) != 0 || rename(temporary.c_str(), path_.c_str()) != 0) {
    unlink(temporary.c_str());
    close(fd);
    return;
  }
  listenFd_ = fd;
  thread_ = std::thread([this] { Run(); });
}

StationServer::~StationServer() {
  if (thread_.joinable()) {
    (void)!write(stopPipe_[1], "x", 1);
    thread_.join();
  }
  if (listenFd_ >= 0) {
    unlink(path_.c_str());
    close(listenFd_);
  }
  for (int fd : stopPipe_) {
    if (fd >= 0) close(fd);
  }
}

void StationServer::Run() {
  while (true) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents) return;
    if (!(fds[0].revents & POLLIN)) continue;
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) Handle(fd);
  }
}

void StationServer::Handle(int fd) {
  const Connection connection(fd);  // closes fd; RunOnOwner keeps a duplicate when it needs one
  StationRequest request;
  if (!PeerIsSameUser(fd) || !ReadStationRequest(fd, kRequestTimeoutMs, &request)) return;
  StationReply reply;
  if (AnswerQuery(request, &reply)) {
    WriteStationReply(fd, reply);
    return;
  }
  RunOnOwner(request, fd);
}

bool StationServer::AnswerQuery(const StationRequest& request, StationReply* reply) {
  const HWND hwnd = ToHwnd(request.hwnd);
  using Query = StationClient::Query;
  if (request.op == static_cast<uint32_t>(StationOp::kList)) {
    *reply = Ok(0);
    reply->windows = LocalTopLevelWindows();
    return true;
  }
  // Everything else names a window of this process.
  if (ProcessOfWindow(hwnd) != GetCurrentProcessId() || !IsWindow(hwnd)) {
    reply->status = StationStatus::kFailed;
    return true;
  }
  switch (request.op) {
    case static_cast<uint32_t>(StationOp::kPost):
      if (!MayCrossProcesses(request.msg) || !AcceptsFromOtherProcess(hwnd, request.msg)) {
        reply->status = StationStatus::kRefused;
      } else {
        *reply = Ok(PostMessageW(hwnd, request.msg, request.wParam, request.lParam));
        if (!reply->value) reply->status = StationStatus::kFailed;
      }
      return true;
    case static_cast<uint32_t>(Query::kIsWindow):
      *reply = Ok(1);
      return true;
    case static_cast<uint32_t>(Query::kIsVisible):
      *reply = Ok(IsWindowVisible(hwnd));
      return true;
    case static_cast<uint32_t>(Query::kIsIconic):
      *reply = Ok(IsIconic(hwnd));
      return true;
    case static_cast<uint32_t>(Query::kStyle):
      *reply = Ok(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)));
      return true;
    case static_cast<uint32_t>(Query::kThreadId):
      *reply = Ok(GetWindowThreadProcessId(hwnd, nullptr));
      return true;
    case static_cast<uint32_t>(Query::kLastActivePopup):
      *reply = Ok(reinterpret_cast<intptr_t>(GetLastActivePopup(hwnd)));
      return true;
    case static_cast<uint32_t>(Query::kGetProp): {
      const std::wstring name = Utf8ToWide(request.text);
      *reply = Ok(reinterpret_cast<intptr_t>(GetPropW(hwnd, name.c_str())));
      return true;
    }
    case static_cast<uint32_t>(Query::kClassName):
    case static_cast<uint32_t>(Query::kTitle): {
      wchar_t text[512] = {};
      if (request.op == static_cast<uint32_t>(Query::kClassName)) {
        GetClassNameW(hwnd, text, 512);
      } else {
        GetWindowTextW(hwnd, text, 512);
      }
      *reply = Ok(1, WideToUtf8(text));
      return true;
    }
    case static_cast<uint32_t>(Query::kShowWindow):
    case static_cast<uint32_t>(Query::kSetForeground):
      return false;
    case static_cast<uint32_t>(StationOp::kSend):
      if (MayCrossProcesses(request.msg) && AcceptsFromOtherProcess(hwnd, request.msg)) {
        return false;
      }
      reply->status = StationStatus::kRefused;
      return true;
    default:
      reply->status = StationStatus::kFailed;
      return true;
  }
}

void StationServer::RunOnOwner(const StationRequest& request, int fd) {
  const HWND hwnd = ToHwnd(request.hwnd);
  // The connection stays open until the window's thread has answered (or ended).
  const int answerFd = dup(fd);
  if (answerFd < 0) return;
  auto connection = std::make_shared<Connection>(answerFd);
  PeerDone done = [connection](LRESULT result, bool delivered) {
    StationReply reply;
    if (delivered) reply = Ok(result);
    WriteStationReply(connection->fd, reply);
  };
  using Query = StationClient::Query;
  bool queued = false;
  if (request.op == static_cast<uint32_t>(Query::kShowWindow)) {
    queued = ShowWindowForPeer(hwnd, static_cast<int>(request.wParam), std::move(done));
  } else if (request.op == static_cast<uint32_t>(Query::kSetForeground)) {
    queued = SetForegroundForPeer(hwnd, std::move(done));
  } else {
    queued = SendMessageForPeer(hwnd, request.msg, request.wParam, request.lParam, std::move(done));
  }
  if (!queued) WriteStationReply(fd, StationReply{});
}

}  // namespace platform
