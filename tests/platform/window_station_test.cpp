// Top-level windows across the user's processes, with a real second process.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/windows.h"
#include "tests/platform/child_process.h"
#include "tests/platform/test_window.h"

namespace {

using platform_test::ChildProcess;
using platform_test::MessageLog;

// Window searches reach across all of the user's processes, so the process id keeps test programs
// running side by side from finding each other's windows.
std::wstring UniqueClass(const wchar_t* base) {
  return base + std::to_wstring(GetCurrentProcessId());
}

// Cuts each character down to a single byte, which is right only for plain ASCII such as the class
// names used here.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The peer prints its window handle as a hexadecimal number on a line of its own. Null means that
// no line came, so callers check the result before using it.
HWND ReadHandle(ChildProcess& child) {
  std::string line;
  if (!child.ReadLine(&line)) return nullptr;
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(line.c_str(), nullptr, 16)));
}

// Each process has one socket, named after its process id: process 42 has "42.sock".
// XDG_RUNTIME_DIR has to be set, since its value is used unchecked.
std::filesystem::path SocketOf(pid_t pid) {
  return std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "launcher-platform" / "windows" /
         (std::to_string(pid) + ".sock");
}

// Adds up the two parameters, so that the answer shows both of them arrived: 2 and 3 give 5.
// Messages below WM_USER are left to default processing.
LRESULT AnswerSum(HWND, UINT msg, WPARAM wParam, LPARAM lParam, bool* handled) {
  if (msg < WM_USER) return 0;
  *handled = true;
  return static_cast<LRESULT>(wParam) + lParam;
}

TEST(WindowStation, SecondProcessFindsReadsAndTalksToOurWindow) {
  MessageLog::GetInstance().Clear();
  platform_test::SetHandler(&AnswerSum);
  const std::wstring className = UniqueClass(L"StationTest");
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    MessageLog::GetInstance().Add({h, m, w, l});
    if (m >= WM_USER) return static_cast<LRESULT>(w) + l;
    return DefWindowProcW(h, m, w, l);
  };
  wc.lpszClassName = className.c_str();
  ASSERT_NE(RegisterClassExW(&wc), 0);
  const HWND hwnd = CreateWindowExW(0, className.c_str(), L"station window", WS_OVERLAPPEDWINDOW, 0,
                                    0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  SetPropW(hwnd, L"_TAV_LAUNCHER_", hwnd);
  // A window of ours that carries another handle must not be taken for the launcher.
  const HWND decoy = platform_test::CreateRecordingWindow();
  SetPropW(decoy, L"_TAV_LAUNCHER_", hwnd);

  ChildProcess peer({STATION_PEER_PATH, "find", Narrow(className), "_TAV_LAUNCHER_"});
  ASSERT_TRUE(peer.started());
  // Serve our queue until the peer says it is done.
  MSG msg;
  bool done = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    // Waits for at most 100 ms at a time, so the deadline is looked at even when nothing arrives.
    // MWMO_INPUTAVAILABLE also ends the wait for messages that were already in the queue.
    MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // The peer's last message is noticed before it is dispatched, and the rest of the queue is
      // still emptied before the outer loop ends.
      if (msg.hwnd == hwnd && msg.message == WM_USER + 9) done = true;
      DispatchMessageW(&msg);
    }
  }
  std::string line;
  while (peer.ReadLine(&line, 1000)) ADD_FAILURE() << "peer: " << line;
  EXPECT_EQ(peer.Wait(), 0);
  EXPECT_TRUE(done);

  std::vector<UINT> arrived;
  for (const auto& entry : MessageLog::GetInstance().Entries()) {
    if (entry.hwnd == hwnd && entry.msg > WM_USER && entry.msg < WM_USER + 9) {
      arrived.push_back(entry.msg);
      // The peer makes lParam ten times wParam, so a damaged or swapped parameter shows up without
      // a table of expected values.
      EXPECT_EQ(entry.lParam, static_cast<LPARAM>(entry.wParam) * 10);  // integers intact
    }
  }
  // Posts keep their order. A send overtakes posts still waiting in the queue, as on Windows,
  // but it came back before the last post was made.
  ASSERT_EQ(arrived.size(), 4u);
  std::vector<UINT> posted;
  for (UINT msg : arrived) {
    // WM_USER + 3 is the message that was sent, not posted, and its place among the first three is
    // not fixed. It is taken out before the order of the posts is compared.
    if (msg != WM_USER + 3) posted.push_back(msg);
  }
  EXPECT_EQ(posted, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_USER + 4}));
  EXPECT_EQ(arrived.back(), static_cast<UINT>(WM_USER + 4));
  // The window was created hidden and this test never shows or activates it, so both states are
  // the work of the peer.
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetForegroundWindow(), hwnd);
  platform_test::SetHandler(nullptr);
  DestroyWindow(decoy);
  DestroyWindow(hwnd);
  UnregisterClassW(className.c_str(), nullptr);
}

TEST(WindowStation, SendToAHungPeerReturnsAfterTheBoundedWait) {
  const std::wstring className = UniqueClass(L"HungPeer");
  ChildProcess peer({STATION_PEER_PATH, "hung", Narrow(className)});
  const HWND hwnd = ReadHandle(peer);
  ASSERT_NE(hwnd, nullptr);
  // Queries are answered even though the window's thread never serves its queue.
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(GetPropW(hwnd, L"_TAV_LAUNCHER_"), hwnd);
  EXPECT_EQ(FindWindowW(className.c_str(), nullptr), hwnd);
  wchar_t text[64] = {};
  EXPECT_EQ(GetClassNameW(hwnd, text, 64), static_cast<int>(className.size()));
  EXPECT_EQ(text, className);
  // A buffer of 4 holds 3 characters and the terminating null, and the returned length counts the
  // shortened text.
  EXPECT_EQ(GetClassNameW(hwnd, text, 4), 3);  // cut to the buffer
  EXPECT_EQ(std::wstring(text), className.substr(0, 3));
  EXPECT_EQ(GetWindowTextW(hwnd, text, 64), 4);
  EXPECT_STREQ(text, L"peer");
  EXPECT_TRUE(PostMessageW(hwnd, WM_USER, 1, 2));

  // Starts at 5 so that the zero checked below proves that a send which timed out resets the
  // result.
  DWORD_PTR result = 5;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(SendMessageTimeoutW(hwnd, WM_USER, 1, 2, SMTO_ABORTIFHUNG, 200, &result));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));
  EXPECT_EQ(result, 0u);
  // This send takes no timeout of its own, and when the built-in limit runs out it returns 0.
  EXPECT_EQ(SendMessageW(hwnd, WM_USER, 1, 2), 0);
  // SendMessageW to another process is bounded too (it came back at all).
  EXPECT_GE(std::chrono::steady_clock::now() - start,
            std::chrono::milliseconds(LAUNCHER_CROSS_PROCESS_SEND_TIMEOUT_MS));

  // The peer runs until its input is closed. On such an orderly exit its socket is gone as well,
  // unlike after a kill.
  peer.CloseInput();
  EXPECT_EQ(peer.Wait(), 0);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(GetClassNameW(hwnd, text, 64), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(std::filesystem::exists(SocketOf(peer.pid())));
}

TEST(WindowStation, KilledPeersWindowsVanishAndItsSocketIsCleaned) {
  const std::wstring className = UniqueClass(L"KilledPeer");
  ChildProcess peer({STATION_PEER_PATH, "window", Narrow(className)});
  const HWND hwnd = ReadHandle(peer);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(FindWindowW(className.c_str(), nullptr), hwnd);
  EXPECT_EQ(SendMessageW(hwnd, WM_USER + 5, 2, 3), 5);
  std::string line;
  ASSERT_TRUE(peer.ReadLine(&line));
  // WM_USER is 1024, so WM_USER + 5 is printed as 1029, followed by the two parameters.
  EXPECT_EQ(line, "got 1029 2 3");

  // SIGKILL leaves the peer no chance to clean up, so its socket file stays behind.
  peer.Kill(SIGKILL);
  peer.Wait();
  ASSERT_TRUE(std::filesystem::exists(SocketOf(peer.pid())));  // nobody removed it
  // The search itself does the cleaning: the file exists just before this line and is gone right
  // after it.
  EXPECT_EQ(FindWindowW(className.c_str(), nullptr), nullptr);
  EXPECT_FALSE(std::filesystem::exists(SocketOf(peer.pid())));
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_FALSE(PostMessageW(hwnd, WM_USER, 0, 0));
}

TEST(WindowStation, SendsBetweenProcessesMayCallBackWhileWaiting) {
  platform_test::SetHandler([](HWND, UINT msg, WPARAM, LPARAM, bool* handled) -> LRESULT {
    *handled = msg == WM_USER + 7;
    // Marked as handled for WM_USER + 7 alone, so 41 is the answer to the peer's call back and to
    // nothing else.
    return 41;
  });
  const HWND mine = platform_test::CreateRecordingWindow();
  ChildProcess peer({STATION_PEER_PATH, "window", Narrow(UniqueClass(L"CallbackPeer"))});
  const HWND theirs = ReadHandle(peer);
  ASSERT_NE(theirs, nullptr);
  // The peer gets our window's handle in wParam and calls back while this send is still waiting.
  // The expected 42 is one more than the 41 answered above, so it needs the inner send to be
  // served during the outer wait.
  EXPECT_EQ(SendMessageW(theirs, WM_USER + 6, reinterpret_cast<WPARAM>(mine), 0), 42);
  platform_test::SetHandler(nullptr);
  peer.CloseInput();
  EXPECT_EQ(peer.Wait(), 0);
  DestroyWindow(mine);
}

TEST(WindowStation, PeerClosesItsWindowOnRequest) {
  const std::wstring className = UniqueClass(L"ClosingPeer");
  ChildProcess peer({STATION_PEER_PATH, "window", Narrow(className)});
  const HWND hwnd = ReadHandle(peer);
  ASSERT_NE(hwnd, nullptr);
  // WM_CLOSE is one of the integer-only system messages that may cross.
  EXPECT_TRUE(PostMessageW(hwnd, WM_CLOSE, 0, 0));
  // The peer's input is not closed here, so its exit follows from WM_CLOSE alone.
  EXPECT_EQ(peer.Wait(), 0);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST(WindowStation, PeerOfAnotherUserIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  const HWND hwnd = platform_test::CreateRecordingWindow();
  ASSERT_NE(hwnd, nullptr);
  // The station's own folder admits nobody else. To show that the server itself checks the
  // peer, its socket is reached through a link in an open folder, writable by everyone.
  const std::filesystem::path socket = SocketOf(getpid());
  struct stat before {};
  // The hard link made below is the same file as the socket, so changing the link's mode changes
  // the socket's too. The old mode is saved here and put back after the peers have run.
  ASSERT_EQ(stat(socket.c_str(), &before), 0);
  std::string open = (std::filesystem::temp_directory_path() / "station-open-XXXXXX").string();
  ASSERT_NE(mkdtemp(open.data()), nullptr);
  // mkdtemp creates a folder that its owner alone can enter; other users need to pass through it
  // to reach the link.
  chmod(open.c_str(), 0755);
  const std::string link = open + "/s";
  ASSERT_EQ(::link(socket.c_str(), link.c_str()), 0);
  chmod(link.c_str(), 0777);

  char handle[32];
  std::snprintf(handle, sizeof(handle), "%llx",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)));
  std::vector<std::string> answers;
  // The first peer runs as our own user and shows that the way through the link works. The refusal
  // of the second can then only come from its user id.
  for (const char* uid : {"0", "65534"}) {
    ChildProcess stranger({STATION_PEER_PATH, "stranger", link, handle, uid});
    std::string line;
    EXPECT_TRUE(stranger.ReadLine(&line)) << "as user " << uid;
    answers.push_back(line);
    EXPECT_EQ(stranger.Wait(), 0);
  }
  chmod(socket.c_str(), before.st_mode & 07777);
  std::filesystem::remove_all(open);
  EXPECT_EQ(answers, (std::vector<std::string>{"answered", "refused"}));

  // The log is emptied before the queue is pumped, so what it holds afterwards is what had been
  // waiting, including any post that a peer got through.
  MessageLog::GetInstance().Clear();
  platform_test::PumpPending();
  std::vector<WPARAM> arrived;
  for (const auto& entry : MessageLog::GetInstance().Entries()) {
    if (entry.hwnd == hwnd && entry.msg == WM_USER + 8) arrived.push_back(entry.wParam);
  }
  EXPECT_EQ(arrived, std::vector<WPARAM>{0});  // only the post of our own user
  DestroyWindow(hwnd);
}

}  // namespace
