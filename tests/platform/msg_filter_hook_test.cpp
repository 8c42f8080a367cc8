// WH_MSGFILTER hooks and CallMsgFilterW.
#include <gtest/gtest.h>

#include <vector>

#include "platform/windows.h"

namespace {

std::vector<int> calls;
HHOOK outer = nullptr;

LRESULT CALLBACK Passing(int code, WPARAM wParam, LPARAM lParam) {
  calls.push_back(1);
  return CallNextHookEx(outer, code, wParam, lParam);
}

LRESULT CALLBACK Claiming(int code, WPARAM, LPARAM lParam) {
  calls.push_back(2);
  const auto* msg = reinterpret_cast<const MSG*>(lParam);
  return code == 0x5001 && msg->message == WM_USER ? 1 : 0;
}

TEST(MsgFilterHook, NewestHookRunsFirstAndAnyClaimHandlesTheMessage) {
  MSG msg{nullptr, WM_USER, 0, 0, 0, {0, 0}};
  EXPECT_FALSE(CallMsgFilterW(&msg, 0x5001));  // no hooks

  const HHOOK inner = SetWindowsHookExW(WH_MSGFILTER, Claiming, nullptr, GetCurrentThreadId());
  outer = SetWindowsHookExW(WH_MSGFILTER, Passing, nullptr, 0);
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(outer, nullptr);

  calls.clear();
  EXPECT_TRUE(CallMsgFilterW(&msg, 0x5001));
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  msg.message = WM_USER + 1;
  calls.clear();
  EXPECT_FALSE(CallMsgFilterW(&msg, 0x5001));
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  EXPECT_TRUE(UnhookWindowsHookEx(inner));
  EXPECT_FALSE(UnhookWindowsHookEx(inner));
  msg.message = WM_USER;
  calls.clear();
  EXPECT_FALSE(CallMsgFilterW(&msg, 0x5001));
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_TRUE(UnhookWindowsHookEx(outer));
}

TEST(MsgFilterHook, HooksBelongToTheirThreadAndOnlyMessageFiltersExist) {
  EXPECT_EQ(SetWindowsHookExW(WH_MSGFILTER, Claiming, nullptr, GetCurrentThreadId() + 1), nullptr);
  EXPECT_EQ(SetWindowsHookExW(2 /* keyboard */, Claiming, nullptr, 0), nullptr);
}

}  // namespace
