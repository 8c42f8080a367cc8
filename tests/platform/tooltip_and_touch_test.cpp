// The tooltip window class and the optional input functions of the system module, as callers
// that find them by name see them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/windows.h"
#include "tests/platform/test_window.h"

namespace {

// Module names are matched without regard to case (this test asks for "USER32.dll", the next for
// "user32.dll"), but function names must match exactly: the lower-case spelling below finds
// nothing.
TEST(SystemModule, ExportsTheTouchAndPointerFunctionsByExactName) {
  const HMODULE user32 = GetModuleHandleW(L"USER32.dll");
  ASSERT_NE(user32, nullptr);
  // A null name gives the program's own module. It has to differ from the system module, or the
  // lookup further down, which expects "GetPointerType" to be absent from the program, would mean
  // nothing.
  EXPECT_NE(user32, GetModuleHandleW(nullptr));
  for (const char* name : {"GetTouchInputInfo", "CloseTouchInputHandle", "GetPointerType",
                           "GetPointerTouchInfo", "GetPointerPenInfo"}) {
    EXPECT_NE(GetProcAddress(user32, name), nullptr) << name;
  }
  EXPECT_EQ(GetProcAddress(user32, "gettouchinputinfo"), nullptr);
  // The last error is read straight after the failed lookup, before another call can replace it.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_EQ(GetProcAddress(GetModuleHandleW(nullptr), "GetPointerType"), nullptr);
  EXPECT_EQ(GetModuleHandleW(L"kernel33.dll"), nullptr);
}

TEST(SystemModule, TouchHandlesGiveTheirFirstContactsUntilClosed) {
  using GetInfo = BOOL (*)(HTOUCHINPUT, UINT, TOUCHINPUT*, int);
  using Close = BOOL (*)(HTOUCHINPUT);
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  const auto getInfo = reinterpret_cast<GetInfo>(GetProcAddress(user32, "GetTouchInputInfo"));
  const auto close = reinterpret_cast<Close>(GetProcAddress(user32, "CloseTouchInputHandle"));
  ASSERT_TRUE(getInfo && close);

  const HWND target = platform_test::CreateRecordingWindow(WS_POPUP);
  ASSERT_NE(target, nullptr);
  std::vector<TOUCHINPUT> contacts(3);
  // Ids 1 to 3 tell the contacts apart, so that a read of two can be shown to give the first two
  // in order.
  for (size_t i = 0; i < contacts.size(); ++i) contacts[i].dwID = static_cast<DWORD>(i + 1);
  const HTOUCHINPUT handle = platform::PostTouchInput(target, contacts);
  ASSERT_NE(handle, nullptr);
  MSG posted{};
  ASSERT_TRUE(PeekMessageW(&posted, target, WM_TOUCH, WM_TOUCH, PM_REMOVE));
  // The message carries the number of contacts in wParam and the handle in lParam, which is how a
  // receiver knows how large a buffer to bring.
  EXPECT_EQ(posted.wParam, 3u);
  EXPECT_EQ(posted.lParam, reinterpret_cast<LPARAM>(handle));

  TOUCHINPUT read[2] = {};
  // A refused read does not use up the handle: the same call with the right record size succeeds
  // next.
  EXPECT_FALSE(getInfo(handle, 2, read, 40)) << "a record size of another layout";
  ASSERT_TRUE(getInfo(handle, 2, read, sizeof(TOUCHINPUT)));
  EXPECT_EQ(read[0].dwID, 1u);
  EXPECT_EQ(read[1].dwID, 2u);
  EXPECT_TRUE(close(handle));
  // Closing ends the handle for reading and for closing alike, so a second close reports failure.
  EXPECT_FALSE(getInfo(handle, 2, read, sizeof(TOUCHINPUT)));
  EXPECT_FALSE(close(handle));
  DestroyWindow(target);
}

TEST(TooltipClass, KeepsDelaysAndWidthAndShowsOnlyAKnownToolWithText) {
  InitCommonControls();
  InitCommonControls();  // a second call changes nothing
  const HWND owner =
      platform_test::CreateRecordingWindow(WS_POPUP, nullptr, RECT{100, 100, 300, 200});
  const HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                   owner, nullptr, nullptr, nullptr);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(GetWindow(tip, GW_OWNER), owner);

  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500);
  // The delay travels in the low word of lParam, hence MAKELONG(200, 0). Each kind of delay is
  // stored separately, and -1 brings back the default of 500.
  SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELONG(200, 0));
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 200);
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 5000) << "kinds are apart";
  SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, -1);
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500) << "back to the default";
  // Setting the width returns the previous one: -1 while none was set, then the 120 of the first
  // call. The 80 set last is the limit that the shown tip is measured against below.
  EXPECT_EQ(SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 120), -1);
  EXPECT_EQ(SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 80), 120);

  wchar_t text[] = L"Copied";
  TOOLINFOW tool{sizeof(TOOLINFOW), TTF_IDISHWND, owner, 1,      RECT{0, 0, 50, 50},
                 nullptr,           text,         0,     nullptr};
  TOOLINFOW other = tool;
  // A tool is known by its owner window together with its id, so changing the id alone makes this
  // one a stranger to the tip.
  other.uId = 2;
  EXPECT_TRUE(SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)));
  text[0] = L'X';  // the tool keeps its own copy
  SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&other));
  EXPECT_FALSE(IsWindowVisible(tip)) << "a tool never added";
  text[0] = L'C';
  SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  EXPECT_TRUE(IsWindowVisible(tip));
  wchar_t shown[32] = {};
  GetWindowTextW(tip, shown, 32);
  EXPECT_STREQ(shown, L"Copied");
  RECT rect{};
  GetWindowRect(tip, &rect);
  EXPECT_LE(rect.right - rect.left, 80);

  wchar_t empty[] = L"";
  tool.lpszText = empty;
  // Replacing the text of the tool being shown takes effect at once: the visible tip disappears
  // without a deactivation.
  SendMessageW(tip, TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool));
  EXPECT_FALSE(IsWindowVisible(tip)) << "an empty text shows no tip";
  SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  EXPECT_FALSE(IsWindowVisible(tip));

  // Only the owner is destroyed here; the tip has to follow by itself.
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(tip)) << "the tip goes with its owner";
}

}  // namespace
