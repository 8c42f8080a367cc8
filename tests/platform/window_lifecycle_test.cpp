// Creating and destroying windows, classes, window data and properties.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/windows.h"
#include "tests/platform/test_window.h"

namespace {

using platform_test::MessageLog;

// Keeps the order and any repeats of the wanted messages, so a test can compare a sequence exactly
// without depending on the other messages that arrive in between.
std::vector<UINT> Only(const std::vector<UINT>& messages, std::initializer_list<UINT> wanted) {
  std::vector<UINT> result;
  for (UINT msg : messages) {
    if (std::find(wanted.begin(), wanted.end(), msg) != wanted.end()) result.push_back(msg);
  }
  return result;
}

// The message log and the handler are shared by the whole test program. The log is emptied before
// each test, and the handler is removed in TearDown, which runs even when an ASSERT leaves the
// test early.
class WindowLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { MessageLog::GetInstance().Clear(); }
  void TearDown() override { platform_test::SetHandler(nullptr); }
};

TEST_F(WindowLifecycle, CreationDeliversNcCreateAndCreateBeforeReturning) {
  // Static because the handler lambda captures nothing and still has to pass the value out to the
  // test.
  static LPVOID seenParam = nullptr;
  platform_test::SetHandler([](HWND, UINT msg, WPARAM, LPARAM lParam, bool*) -> LRESULT {
    if (msg == WM_CREATE) seenParam = reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams;
    return 0;
  });
  int token = 0;
  const HWND hwnd =
      CreateWindowExW(0, platform_test::RecordingClass(), L"title", WS_OVERLAPPEDWINDOW, 5, 6, 300,
                      200, nullptr, nullptr, nullptr, &token);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(seenParam, &token);
  EXPECT_EQ(
      Only(MessageLog::GetInstance().Messages(hwnd), {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}),
      (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  EXPECT_EQ(rect.left, 5);
  // The window was placed at top 6 with height 200, so its bottom is 206. The client area is as
  // wide as the window, 300, so the frame takes nothing from it.
  EXPECT_EQ(rect.bottom, 206);
  GetClientRect(hwnd, &rect);
  EXPECT_EQ(rect.right, 300);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  wchar_t text[16];
  // The returned length leaves out the terminating null: "title" gives 5.
  EXPECT_EQ(GetWindowTextW(hwnd, text, 16), 5);
  EXPECT_STREQ(text, L"title");
  DestroyWindow(hwnd);
}

TEST_F(WindowLifecycle, CreateAnsweringMinusOneFailsAndDestroysCleanly) {
  platform_test::SetHandler([](HWND, UINT msg, WPARAM, LPARAM, bool* handled) -> LRESULT {
    *handled = msg == WM_CREATE;
    // The handler returns -1 for every message, but marks only WM_CREATE as handled, so only there
    // does it stand as the answer that refuses creation.
    return -1;
  });
  EXPECT_EQ(platform_test::CreateRecordingWindow(), nullptr);
  const auto entries = MessageLog::GetInstance().Entries();
  ASSERT_FALSE(entries.empty());
  // Creation returned null, so the handle of the failed window can only be learned from the first
  // message it received.
  const HWND failed = entries.front().hwnd;
  EXPECT_EQ(Only(MessageLog::GetInstance().Messages(failed), {WM_CREATE, WM_DESTROY, WM_NCDESTROY}),
            (std::vector<UINT>{WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
  EXPECT_FALSE(IsWindow(failed));
}

TEST_F(WindowLifecycle, DestructionGoesOwnedFirstThenParentBeforeChildren) {
  const HWND main = platform_test::CreateRecordingWindow();
  const HWND child = platform_test::CreateRecordingWindow(WS_CHILD | WS_VISIBLE, main);
  const HWND popup = platform_test::CreateRecordingWindow(WS_POPUP, main);
  ASSERT_TRUE(child && popup);
  EXPECT_EQ(GetParent(child), main);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), main);
  EXPECT_EQ(GetWindow(main, GW_CHILD), child);
  EXPECT_EQ(GetAncestor(child, GA_ROOT), main);
  EXPECT_TRUE(IsChild(main, child));
  MessageLog::GetInstance().Clear();

  EXPECT_TRUE(DestroyWindow(main));
  // Handle and message are kept together in one list, because the order between different windows
  // is what is being tested.
  std::vector<std::pair<HWND, UINT>> order;
  for (const auto& entry : MessageLog::GetInstance().Entries()) {
    if (entry.msg == WM_DESTROY || entry.msg == WM_NCDESTROY)
      order.emplace_back(entry.hwnd, entry.msg);
  }
  // The owned popup is finished completely before its owner hears anything. The parent then gets
  // WM_DESTROY before its child, but WM_NCDESTROY after it, so a parent can still reach its
  // children while handling WM_DESTROY.
  const std::vector<std::pair<HWND, UINT>> expected{{popup, WM_DESTROY},   {popup, WM_NCDESTROY},
                                                    {main, WM_DESTROY},    {child, WM_DESTROY},
                                                    {child, WM_NCDESTROY}, {main, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(IsWindow(main) || IsWindow(child) || IsWindow(popup));
}

TEST_F(WindowLifecycle, CloseDefaultsToDestroyAndSysCloseSendsClose) {
  const HWND hwnd = platform_test::CreateRecordingWindow();
  // Nothing handles the command, so default processing does all of it: SC_CLOSE sends WM_CLOSE,
  // whose default destroys the window. The log is looked up by handle value and can still be read
  // once the window is gone.
  SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(Only(MessageLog::GetInstance().Messages(hwnd), {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
            (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
}

TEST_F(WindowLifecycle, ClassesAreUniqueAndHeldByTheirWindows) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = L"LifecycleClass";
  wc.style = CS_DBLCLKS;
  const ATOM atom = RegisterClassExW(&wc);
  ASSERT_NE(atom, 0);
  // Registering a name twice returns 0 and leaves the first registration in force, as the lookup
  // below shows.
  EXPECT_EQ(RegisterClassExW(&wc), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  EXPECT_EQ(GetClassInfoExW(nullptr, L"lifecycleclass", &info), atom);  // names ignore case
  EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));
  EXPECT_EQ(info.lpfnWndProc, &DefWindowProcW);

  // The atom from registration stands in for the class name here. The window exists to hold the
  // class: unregistering fails until it is destroyed.
  const HWND hwnd = CreateWindowExW(0, MAKEINTATOM(atom), nullptr, 0, 0, 0, 10, 10, HWND_MESSAGE,
                                    nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_FALSE(UnregisterClassW(L"LifecycleClass", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClassW(L"LifecycleClass", nullptr));
  // With the class gone its name is unknown again, and creation fails with an error of its own.
  EXPECT_EQ(CreateWindowExW(0, L"LifecycleClass", nullptr, 0, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                            nullptr),
            nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowLifecycle, WindowDataAndSubclassing) {
  // A window procedure is a plain function pointer and cannot capture, so the previous procedure
  // and the counter are static.
  static WNDPROC previous = nullptr;
  static int subclassed = 0;
  const HWND hwnd = platform_test::CreateRecordingWindow();
  // The call returns the value it replaces, which is 0 for a window whose user data was never set.
  EXPECT_EQ(SetWindowLongPtrW(hwnd, GWLP_USERDATA, 1234), 0);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_USERDATA), 1234);
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  // WS_CAPTION is made of two bits, so the masked style is compared with the whole constant; a
  // test for non-zero would also accept a window with just a border.
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  SetWindowLongW(hwnd, GWL_STYLE, style & ~WS_CAPTION);
  EXPECT_EQ(GetWindowLongW(hwnd, GWL_STYLE) & WS_CAPTION, 0);
  SetWindowLongPtrW(hwnd, GWL_EXSTYLE, WS_EX_LAYERED);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_EXSTYLE), WS_EX_LAYERED);

  previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      hwnd, GWLP_WNDPROC,
      reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_USER) ++subclassed;
        // Handing the message to the previous procedure is what lets it reach the log; without
        // this call the recording procedure would see nothing.
        return CallWindowProcW(previous, h, m, w, l);
      })));
  ASSERT_NE(previous, nullptr);
  MessageLog::GetInstance().Clear();
  SendMessageW(hwnd, WM_USER, 0, 0);
  EXPECT_EQ(subclassed, 1);
  EXPECT_EQ(MessageLog::GetInstance().Messages(hwnd), std::vector<UINT>{WM_USER});  // passed on
  // Zero is also a valid stored value, so the last error is what tells a bad index from an empty
  // slot.
  EXPECT_EQ(GetWindowLongPtrW(hwnd, 12345), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  DestroyWindow(hwnd);
}

TEST_F(WindowLifecycle, PropertiesAreSetReadAndRemoved) {
  const HWND hwnd = platform_test::CreateRecordingWindow();
  EXPECT_EQ(GetPropW(hwnd, L"_TAV_LAUNCHER_"), nullptr);
  EXPECT_TRUE(SetPropW(hwnd, L"_TAV_LAUNCHER_", hwnd));
  EXPECT_TRUE(SetPropW(hwnd, L"WndX", reinterpret_cast<HANDLE>(7)));
  EXPECT_EQ(GetPropW(hwnd, L"_TAV_LAUNCHER_"), hwnd);
  EXPECT_EQ(GetPropW(hwnd, L"wndx"), reinterpret_cast<HANDLE>(7));  // atom names ignore case
  // Removing returns the stored value and forgets it, so a second removal gives null.
  EXPECT_EQ(RemovePropW(hwnd, L"WndX"), reinterpret_cast<HANDLE>(7));
  EXPECT_EQ(GetPropW(hwnd, L"WndX"), nullptr);
  EXPECT_EQ(RemovePropW(hwnd, L"WndX"), nullptr);
  DestroyWindow(hwnd);
  // Properties go with the window: a destroyed one accepts no new property and no longer gives
  // back the one it held.
  EXPECT_FALSE(SetPropW(hwnd, L"x", hwnd));
  EXPECT_EQ(GetPropW(hwnd, L"_TAV_LAUNCHER_"), nullptr);
}

TEST_F(WindowLifecycle, MessageOnlyWindowsAreNotTopLevel) {
  const HWND hidden = CreateWindowExW(0, platform_test::RecordingClass(), nullptr, 0, 0, 0, 0, 0,
                                      HWND_MESSAGE, nullptr, nullptr, nullptr);
  const HWND top = platform_test::CreateRecordingWindow();
  std::vector<HWND> listed;
  // The desktop's first child is the topmost window, and GW_HWNDNEXT steps downwards from there,
  // so the list comes out from top to bottom.
  for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
    listed.push_back(h);
  }
  EXPECT_NE(std::find(listed.begin(), listed.end(), top), listed.end());
  EXPECT_EQ(std::find(listed.begin(), listed.end(), hidden), listed.end());
  EXPECT_EQ(listed.front(), top);  // the newest window is on top
  // Being left out of the top-level list does not cut the window off from messages; posting to it
  // still works.
  EXPECT_TRUE(PostMessageW(hidden, WM_USER, 0, 0));
  DestroyWindow(hidden);
  DestroyWindow(top);
}

}  // namespace
