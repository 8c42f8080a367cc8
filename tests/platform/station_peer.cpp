// A second process for the window-station and named-object tests.
//   station_peer find <class> <property>  finds the test's window, reads it, posts and sends
//                                          to it and brings it forward; prints "fail ..." for
//                                          each check that fails; exit code = failures
//   station_peer window <class>           owns a window (property "_TAV_LAUNCHER_" = itself),
//                                          prints its handle, serves messages until stdin ends;
//                                          WM_USER+6 sends WM_USER+7 back to the window in wParam
//   station_peer hung <class>             owns a window but never serves its queue
//   station_peer hold <name>              holds a named mutex, prints "held" or "exists"
//   station_peer stranger <socket> <hwnd> <uid>
//                                          runs as user <uid>, connects to a station socket
//                                          itself and posts WM_USER+8 (wParam = uid) to the
//                                          window; prints "answered" or "refused"
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/station/station_protocol.h"
#include "platform/windows.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::printf("fail %s\n", what);
    ++failures;
  }
}

std::wstring Wide(const char* text) {
  std::wstring out;
  for (; *text; ++text) out.push_back(static_cast<wchar_t>(*text));
  return out;
}

void WaitForStdinEnd() {
  char c;
  while (read(0, &c, 1) > 0) {
  }
}

int Find(const std::wstring& className, const std::wstring& property) {
  const HWND byClass = FindWindowW(className.c_str(), nullptr);
  Check(byClass != nullptr, "FindWindowW by class");
  // The way a second launcher looks for the first: walk the desktop's children.
  HWND byProperty = nullptr;
  for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h && IsWindow(h);
       h = GetWindow(h, GW_HWNDNEXT)) {
    if (GetPropW(h, property.c_str()) == h) {
      byProperty = h;
      break;
    }
  }
  Check(byProperty == byClass, "walk by property finds the same window");
  struct Search {
    HWND wanted;
    bool found;
  } search{byClass, false};
  EnumWindows(
      [](HWND h, LPARAM lParam) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lParam);
        s->found = s->found || h == s->wanted;
        return !s->found;  // stop at the window
      },
      reinterpret_cast<LPARAM>(&search));
  Check(search.found, "EnumWindows lists the window");
  if (!byClass) return failures;
  DWORD pid = 0;
  Check(GetWindowThreadProcessId(byClass, &pid) != 0, "GetWindowThreadProcessId");
  Check(pid == static_cast<DWORD>(getppid()), "window belongs to the parent process");
  Check(!IsWindowVisible(byClass), "window starts hidden");
  wchar_t title[64] = {};
  GetWindowTextW(byClass, title, 64);
  Check(std::wstring(title) == L"station window", "title");

  Check(PostMessageW(byClass, WM_USER + 1, 1, 10), "post 1");
  Check(PostMessageW(byClass, WM_USER + 2, 2, 20), "post 2");
  Check(SendMessageW(byClass, WM_USER + 3, 3, 30) == 33, "send answers wParam + lParam");
  Check(PostMessageW(byClass, WM_USER + 4, 4, 40), "post 4");
  DWORD_PTR result = 0;
  Check(!SendMessageTimeoutW(byClass, WM_SETTEXT, 0, 0x1234, SMTO_ABORTIFHUNG, 1000, &result),
        "pointer-carrying system message is refused");
  Check(!PostMessageW(byClass, WM_TIMER, 1, 0x1234), "posted WM_TIMER is refused");

  if (IsIconic(byClass)) {
    ShowWindow(byClass, SW_RESTORE);
  } else {
    ShowWindow(byClass, SW_SHOW);
  }
  Check(IsWindowVisible(byClass) != FALSE, "shown from outside");
  const DWORD style = static_cast<DWORD>(GetWindowLongW(byClass, GWL_STYLE));
  Check((style & WS_OVERLAPPEDWINDOW) == WS_OVERLAPPEDWINDOW && (style & WS_VISIBLE) != 0,
        "style read from outside");
  Check(SetForegroundWindow(byClass) != FALSE, "SetForegroundWindow");
  Check(GetLastActivePopup(byClass) == byClass, "GetLastActivePopup");
  Check(PostMessageW(byClass, WM_USER + 9, 0, 0), "post done");
  return failures;
}

LRESULT CALLBACK PeerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER + 6) {
    // Calls back into the sender's process while the sender waits for this answer.
    return SendMessageW(reinterpret_cast<HWND>(wParam), WM_USER + 7, 0, 0) + 1;
  }
  if (msg >= WM_USER) {
    std::printf("got %u %" PRIuPTR " %" PRIdPTR "\n", msg, wParam, lParam);
    std::fflush(stdout);
    return static_cast<LRESULT>(wParam) + lParam;
  }
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

HWND MakeWindow(const std::wstring& className) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = PeerProc;
  wc.lpszClassName = className.c_str();
  RegisterClassExW(&wc);
  const HWND hwnd = CreateWindowExW(0, className.c_str(), L"peer", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                    100, nullptr, nullptr, nullptr, nullptr);
  SetPropW(hwnd, L"_TAV_LAUNCHER_", hwnd);
  std::printf("%" PRIxPTR "\n", reinterpret_cast<uintptr_t>(hwnd));
  std::fflush(stdout);
  return hwnd;
}

// Speaks the station's wire format directly, so that the connection is made by this
// process's user and not refused on our own side first.
int Stranger(const std::string& socketPath, const char* hwndText, const char* uidText) {
  const uid_t uid = static_cast<uid_t>(std::strtoul(uidText, nullptr, 10));
  if (uid != getuid() && (setgid(uid) != 0 || setuid(uid) != 0)) return 101;
  sockaddr_un address{};
  if (socketPath.size() >= sizeof(address.sun_path)) return 102;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    return 103;
  }
  platform::StationRequest request;
  request.op = static_cast<uint32_t>(platform::StationOp::kPost);
  request.hwnd = std::strtoull(hwndText, nullptr, 16);
  request.msg = WM_USER + 8;
  request.wParam = uid;
  platform::StationReply reply;
  const bool answered = platform::WriteStationRequest(fd, request) &&
                        platform::ReadStationReply(fd, 5000, &reply) &&
                        reply.status == platform::StationStatus::kOk;
  close(fd);
  std::printf("%s\n", answered ? "answered" : "refused");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 100;
  const std::string mode = argv[1];
  if (mode == "find" && argc == 4) return Find(Wide(argv[2]), Wide(argv[3]));
  if (mode == "window") {
    const HWND hwnd = MakeWindow(Wide(argv[2]));
    // stdin's end closes the window from another thread, the way a user would. The thread
    // may still wait on stdin when the window was closed otherwise: the exit ends it.
    std::thread([hwnd] {
      WaitForStdinEnd();
      PostMessageW(hwnd, WM_CLOSE, 0, 0);
    }).detach();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
  }
  if (mode == "hung") {
    MakeWindow(Wide(argv[2]));
    WaitForStdinEnd();
    return 0;
  }
  if (mode == "hold") {
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, Wide(argv[2]).c_str());
    std::printf("%s\n", mutex && GetLastError() != ERROR_ALREADY_EXISTS ? "held" : "exists");
    std::fflush(stdout);
    WaitForStdinEnd();
    CloseHandle(mutex);
    return 0;
  }
  if (mode == "stranger" && argc == 5) return Stranger(argv[2], argv[3], argv[4]);
  return 100;
}
