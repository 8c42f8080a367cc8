// SendMessageW within a thread, across threads and re-entrantly.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/windows.h"
#include "tests/platform/test_window.h"

namespace {

constexpr UINT kAdd = WM_USER + 10;      // answers wParam + lParam
constexpr UINT kAskBack = WM_USER + 11;  // sends kAdd to the window in wParam, adds 1
constexpr UINT kRecurse = WM_USER + 12;  // sends itself kRecurse with wParam - 1

LRESULT Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool* handled) {
  *handled = true;
  switch (msg) {
    case kAdd:
      return static_cast<LRESULT>(wParam) + lParam;
    case kAskBack:
      return SendMessageW(reinterpret_cast<HWND>(wParam), kAdd, 40, 1) + 1;
    case kRecurse:
      return wParam == 0 ? 100 : SendMessageW(hwnd, kRecurse, wParam - 1, 0) + 1;
    default:
      *handled = false;
      return 0;
  }
}

// A window on its own thread that serves messages until it receives WM_QUIT.
class WindowThread {
 public:
  WindowThread() {
    std::promise<HWND> made;
    auto ready = made.get_future();
    thread_ = std::thread([&made] {
      const HWND hwnd = platform_test::CreateRecordingWindow();
      made.set_value(hwnd);
      MSG msg;
      while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
      DestroyWindow(hwnd);
    });
    hwnd_ = ready.get();
    threadId_ = GetWindowThreadProcessId(hwnd_, nullptr);
  }
  ~WindowThread() { Stop(); }
  void Stop() {
    if (!thread_.joinable()) return;
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
  }
  HWND hwnd() const { return hwnd_; }

 private:
  std::thread thread_;
  HWND hwnd_ = nullptr;
  DWORD threadId_ = 0;
};

class SendMessageTest : public ::testing::Test {
 protected:
  void SetUp() override { platform_test::SetHandler(&Handle); }
  void TearDown() override { platform_test::SetHandler(nullptr); }
};

TEST_F(SendMessageTest, SameThreadCallsTheProcedureDirectlyAndNests) {
  const HWND hwnd = platform_test::CreateRecordingWindow();
  EXPECT_EQ(SendMessageW(hwnd, kAdd, 2, 3), 5);
  EXPECT_EQ(SendMessageW(hwnd, kRecurse, 5, 0), 105);
  DestroyWindow(hwnd);
  EXPECT_EQ(SendMessageW(hwnd, kAdd, 2, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(SendMessageTest, CrossThreadSendWaitsForTheAnswer) {
  WindowThread other;
  EXPECT_EQ(SendMessageW(other.hwnd(), kAdd, 20, 22), 42);
  DWORD_PTR result = 0;
  EXPECT_TRUE(SendMessageTimeoutW(other.hwnd(), kAdd, 1, 1, SMTO_ABORTIFHUNG, 5000, &result));
  EXPECT_EQ(result, 2u);
}

TEST_F(SendMessageTest, WaitingSenderServesSendsMadeToItsOwnThread) {
  // This thread sends to the other thread, whose procedure sends back to a window of this
  // thread while the first send is still waiting: no deadlock, both answers arrive.
  const HWND mine = platform_test::CreateRecordingWindow();
  WindowThread other;
  EXPECT_EQ(SendMessageW(other.hwnd(), kAskBack, reinterpret_cast<WPARAM>(mine), 0), 42);
  DestroyWindow(mine);
}

TEST_F(SendMessageTest, SentMessagesRunBeforePostedOnesAndAreNeverReturned) {
  // The receiving thread is busy until this thread has both posted and sent to it.
  std::promise<void> goOn;
  auto gate = goOn.get_future().share();
  std::promise<HWND> made;
  auto madeFuture = made.get_future();
  std::vector<UINT> order;
  std::thread receiver([&] {
    const HWND hwnd = platform_test::CreateRecordingWindow();
    made.set_value(hwnd);
    gate.wait();
    // Wait until the send has arrived, then look at the queue once.
    while (!(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE)) {
      MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
    }
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    for (const auto& entry : platform_test::MessageLog::GetInstance().Entries()) {
      if (entry.hwnd == hwnd && entry.msg >= WM_USER) order.push_back(entry.msg);
    }
    DestroyWindow(hwnd);
  });
  const HWND target = madeFuture.get();
  PostMessageW(target, WM_USER + 1, 0, 0);
  std::thread sender([target] { SendMessageW(target, kAdd, 0, 0); });
  goOn.set_value();
  sender.join();
  PostMessageW(target, WM_QUIT, 0, 0);
  receiver.join();
  EXPECT_EQ(order, (std::vector<UINT>{kAdd, WM_USER + 1}));
}

TEST_F(SendMessageTest, SendToAThreadThatEndsReturnsZero) {
  std::promise<HWND> made;
  auto madeFuture = made.get_future();
  std::promise<void> ending;
  std::thread doomed([&] {
    made.set_value(platform_test::CreateRecordingWindow());
    // Never serves its queue: it waits until the send is queued, then ends.
    while (!(HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE)) {
      MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
    }
  });
  const HWND hwnd = madeFuture.get();
  EXPECT_EQ(SendMessageW(hwnd, kAdd, 1, 2), 0);
  doomed.join();
  EXPECT_FALSE(IsWindow(hwnd));  // a thread's windows end with it
}

TEST_F(SendMessageTest, TimeoutGivesUpOnABusyThread) {
  std::promise<HWND> made;
  auto madeFuture = made.get_future();
  std::promise<void> release;
  auto released = release.get_future();
  std::thread busy([&] {
    const HWND hwnd = platform_test::CreateRecordingWindow();
    made.set_value(hwnd);
    released.wait();
    platform_test::PumpPending();  // the abandoned send still runs, harmlessly
    DestroyWindow(hwnd);
  });
  DWORD_PTR result = 77;
  EXPECT_FALSE(SendMessageTimeoutW(madeFuture.get(), kAdd, 1, 2, SMTO_ABORTIFHUNG, 30, &result));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));
  EXPECT_EQ(result, 0u);
  release.set_value();
  busy.join();
}

}  // namespace
