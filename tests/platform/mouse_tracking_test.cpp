// Key state, cursor position and mouse tracking as the dispatched input leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "platform/windows.h"
#include "tests/platform/test_window.h"

namespace {

using platform_test::MessageLog;

int Count(HWND hwnd, UINT msg) {
  const std::vector<UINT> messages = MessageLog::GetInstance().Messages(hwnd);
  return static_cast<int>(std::count(messages.begin(), messages.end(), msg));
}

// Pumps until the window received the message, within a generous limit.
bool PumpUntilReceived(HWND hwnd, UINT msg) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Count(hwnd, msg) == 0) {
    if (std::chrono::steady_clock::now() > limit) return false;
    MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, 0);
    platform_test::PumpPending();
  }
  return true;
}

class DispatchedInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageLog::GetInstance().Clear();
    window_ = platform_test::CreateRecordingWindow(WS_POPUP, nullptr, RECT{10, 20, 110, 120});
    other_ = platform_test::CreateRecordingWindow(WS_POPUP, nullptr, RECT{300, 300, 350, 350});
    ASSERT_NE(window_, nullptr);
    ASSERT_NE(other_, nullptr);
  }
  void TearDown() override {
    DestroyWindow(window_);
    DestroyWindow(other_);
  }
  void Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(hwnd, msg, wParam, lParam);
    platform_test::PumpPending();
  }

  HWND window_ = nullptr;
  HWND other_ = nullptr;
};

TEST_F(DispatchedInputTest, KeyStateAndCursorFollowTheDispatchedMessages) {
  Post(window_, WM_KEYDOWN, VK_SHIFT, 0);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_TAB), 0);
  Post(window_, WM_KEYUP, VK_SHIFT, 0);
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);

  POINT cursor{};
  Post(window_, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
  ASSERT_TRUE(GetCursorPos(&cursor));
  EXPECT_EQ(cursor.x, 15);
  EXPECT_EQ(cursor.y, 26);
  // The wheel message carries screen coordinates already.
  Post(window_, WM_MOUSEWHEEL, 0, MAKELPARAM(40, 50));
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 40);
  EXPECT_EQ(cursor.y, 50);
  // Sent messages do not move the cursor.
  SendMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(70, 70));
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 40);
}

TEST_F(DispatchedInputTest, TrackingHoversWhereTheMouseRestsAndLeavesOnceForAnotherWindow) {
  Post(window_, WM_MOUSEMOVE, 0, MAKELPARAM(7, 8));
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, window_, 1};
  ASSERT_TRUE(_TrackMouseEvent(&track));
  ASSERT_TRUE(PumpUntilReceived(window_, WM_MOUSEHOVER));
  const auto hover = MessageLog::GetInstance().Entries();
  const auto found = std::find_if(hover.begin(), hover.end(),
                                  [](const auto& entry) { return entry.msg == WM_MOUSEHOVER; });
  EXPECT_EQ(found->lParam, MAKELPARAM(7, 8));
  EXPECT_EQ(Count(window_, WM_MOUSELEAVE), 0);

  Post(other_, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  EXPECT_EQ(Count(window_, WM_MOUSELEAVE), 1);
  Post(other_, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  Post(window_, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  Post(other_, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(Count(window_, WM_MOUSELEAVE), 1) << "the request ended with its leave";
  EXPECT_EQ(Count(window_, WM_MOUSEHOVER), 1);
}

TEST_F(DispatchedInputTest, TrackingIsRefusedForBadRequests) {
  TRACKMOUSEEVENT badSize{sizeof(TRACKMOUSEEVENT) - 1, TME_LEAVE, window_, 0};
  EXPECT_FALSE(_TrackMouseEvent(&badSize));
  EXPECT_FALSE(_TrackMouseEvent(nullptr));
  TRACKMOUSEEVENT noWindow{sizeof(TRACKMOUSEEVENT), TME_LEAVE, nullptr, 0};
  EXPECT_FALSE(_TrackMouseEvent(&noWindow));

  std::promise<HWND> created;
  std::promise<void> checked;
  std::thread owner([&] {
    created.set_value(platform_test::CreateRecordingWindow(WS_POPUP));
    checked.get_future().wait();
  });
  const HWND foreign = created.get_future().get();
  ASSERT_TRUE(IsWindow(foreign));
  TRACKMOUSEEVENT other{sizeof(TRACKMOUSEEVENT), TME_LEAVE, foreign, 0};
  EXPECT_FALSE(_TrackMouseEvent(&other)) << "a window of another thread";
  checked.set_value();
  owner.join();
}

}  // namespace
