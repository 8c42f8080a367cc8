// Order and filtering of the per-thread message queue.
#include <gtest/gtest.h>

#include <thread>

#include "platform/windows.h"
#include "tests/platform/test_window.h"

namespace {

using platform_test::MessageLog;

// Runs on a fresh thread so that each case starts with an empty queue.
template <typename Body>
void OnFreshThread(Body body) {
  std::thread thread(body);
  thread.join();
}

std::vector<UINT> Drain() {
  std::vector<UINT> seen;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    seen.push_back(msg.message);
    if (msg.message != WM_QUIT) DispatchMessageW(&msg);
  }
  return seen;
}

TEST(MessageQueue, PostedBeforeQuitBeforePaintBeforeTimer) {
  OnFreshThread([] {
    const HWND hwnd = platform_test::CreateRecordingWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_NE(hwnd, nullptr);
    platform_test::PumpPending();  // the first paint and activation
    ASSERT_NE(SetTimer(hwnd, 7, USER_TIMER_MINIMUM, nullptr), 0u);
    // Wait until the timer is due, so that all four kinds are ready at once.
    while (!(HIWORD(GetQueueStatus(QS_TIMER)) & QS_TIMER)) {
      MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_TIMER, MWMO_INPUTAVAILABLE);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    PostQuitMessage(3);
    PostMessageW(hwnd, WM_USER + 1, 0, 0);
    PostMessageW(hwnd, WM_USER + 2, 0, 0);

    MSG msg;
    std::vector<UINT> order;
    for (int i = 0; i < 5 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
      order.push_back(msg.message);
      if (msg.message == WM_QUIT) {
        EXPECT_EQ(msg.wParam, 3u);
      } else {
        DispatchMessageW(&msg);
      }
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_QUIT, WM_PAINT, WM_TIMER}));
    KillTimer(hwnd, 7);
    DestroyWindow(hwnd);
  });
}

TEST(MessageQueue, PaintStaysQueuedUntilValidated) {
  OnFreshThread([] {
    const HWND hwnd = platform_test::CreateRecordingWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    platform_test::PumpPending();
    InvalidateRect(hwnd, nullptr, FALSE);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    // Removing WM_PAINT does not validate: it comes again until BeginPaint runs.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    DispatchMessageW(&msg);  // DefWindowProcW validates
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    // A hidden window gets no WM_PAINT, but keeps its invalid area for when it shows.
    ShowWindow(hwnd, SW_HIDE);
    InvalidateRect(hwnd, nullptr, FALSE);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
    DestroyWindow(hwnd);
  });
}

TEST(MessageQueue, PeekFiltersByRangeWindowAndRemoveFlag) {
  OnFreshThread([] {
    const HWND a = platform_test::CreateRecordingWindow(WS_OVERLAPPEDWINDOW);
    const HWND b = platform_test::CreateRecordingWindow(WS_OVERLAPPEDWINDOW);
    Drain();
    PostMessageW(a, WM_USER + 1, 1, 0);
    PostMessageW(b, WM_USER + 2, 2, 0);
    PostMessageW(a, WM_USER + 3, 3, 0);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER + 4, 4, 0);

    MSG msg;
    // PM_NOREMOVE leaves the message where it is.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER + 3, WM_USER + 4, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3u);
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER + 3, WM_USER + 4, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3u);
    // Window filter; (HWND)-1 selects thread messages only.
    ASSERT_TRUE(PeekMessageW(&msg, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2u);
    ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 4u);
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(Drain(), std::vector<UINT>{WM_USER + 1});
    // A filter naming a window that does not exist fails.
    DestroyWindow(b);
    EXPECT_EQ(GetMessageW(&msg, b, 0, 0), -1);
    DestroyWindow(a);
  });
}

TEST(MessageQueue, QuitIsPeekedWithoutRemovingAndEndsGetMessage) {
  OnFreshThread([] {
    PostQuitMessage(9);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    // A range that leaves out WM_QUIT does not see it.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER + 10, PM_REMOVE));
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.wParam, 9u);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  });
}

TEST(MessageQueue, QueueStatusReportsPresentAndNewKinds) {
  OnFreshThread([] {
    EXPECT_EQ(GetQueueStatus(QS_ALLINPUT), 0u);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
    PostThreadMessageW(GetCurrentThreadId(), WM_MOUSEMOVE, 0, 0);
    const DWORD first = GetQueueStatus(QS_ALLINPUT);
    EXPECT_TRUE(HIWORD(first) & QS_POSTMESSAGE);
    EXPECT_TRUE(HIWORD(first) & QS_MOUSEMOVE);
    EXPECT_TRUE(LOWORD(first) & QS_POSTMESSAGE);
    // The "new" half is cleared by asking; the "present" half stays while queued.
    const DWORD second = GetQueueStatus(QS_ALLINPUT);
    EXPECT_EQ(LOWORD(second), 0u);
    EXPECT_TRUE(HIWORD(second) & QS_POSTMESSAGE);
    Drain();
    EXPECT_EQ(HIWORD(GetQueueStatus(QS_ALLINPUT)), 0u);
  });
}

TEST(MessageQueue, WaitsWakeOnPostFromAnotherThread) {
  OnFreshThread([] {
    const DWORD self = GetCurrentThreadId();
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // make the queue
    // Nothing queued: the wait times out.
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, MWMO_INPUTAVAILABLE),
              static_cast<DWORD>(WAIT_TIMEOUT));
    std::thread poster([self] { PostThreadMessageW(self, WM_USER + 5, 0, 0); });
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE),
              static_cast<DWORD>(WAIT_OBJECT_0));
    poster.join();
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 5u);
    std::thread secondPoster([self] { PostThreadMessageW(self, WM_USER + 6, 0, 0); });
    EXPECT_TRUE(WaitMessage());
    secondPoster.join();
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 6u);
    // Waitable handles are not part of this layer.
    HANDLE handle = reinterpret_cast<HANDLE>(0x100);
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &handle, 0, QS_ALLINPUT, 0), WAIT_FAILED);
  });
}

TEST(MessageQueue, MsgWaitWithoutInputAvailableWaitsForNewInput) {
  OnFreshThread([] {
    PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
    MSG msg;
    // Examining the queue marks what is there as seen.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER + 1, WM_USER + 1, PM_NOREMOVE) == FALSE);
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0),
              static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, MWMO_INPUTAVAILABLE),
              static_cast<DWORD>(WAIT_OBJECT_0));
  });
}

TEST(MessageQueue, TimersFireRepeatedlyAndStopWhenKilled) {
  OnFreshThread([] {
    static int calls = 0;
    calls = 0;
    const UINT_PTR id =
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) { ++calls; });
    ASSERT_NE(id, 0u);
    MSG msg;
    while (calls < 3 && GetMessageW(&msg, nullptr, 0, 0)) DispatchMessageW(&msg);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(KillTimer(nullptr, id));
    EXPECT_FALSE(KillTimer(nullptr, id));
    EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_TIMER, MWMO_INPUTAVAILABLE),
              static_cast<DWORD>(WAIT_TIMEOUT));
  });
}

TEST(MessageQueue, ForgedTimerMessageDoesNotCallItsPointer) {
  OnFreshThread([] {
    static bool called = false;
    TIMERPROC proc = [](HWND, UINT, UINT_PTR, DWORD) { called = true; };
    // A WM_TIMER whose callback no timer of this thread names is not run.
    const MSG forged{nullptr, WM_TIMER, 42, reinterpret_cast<LPARAM>(proc), 0, {0, 0}};
    DispatchMessageW(&forged);
    EXPECT_FALSE(called);
  });
}

}  // namespace
