// Message boxes, the folder browser, the clipboard and the tray icon through their Windows
// calls, against the headless display's scriptable doubles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "platform/backend/headless/headless_backend.h"
#include "platform/com/global_memory.h"
#include "platform/display_capabilities.h"
#include "platform/windows.h"
#include "tests/platform/test_window.h"

namespace {

// Needs an active headless backend, since the pointer is used unchecked; the first test asserts
// that there is one.
platform::HeadlessDesktop& Desktop() { return platform::HeadlessBackend::Active()->desktop(); }

// Copies the text with its terminator into a movable block, which has to be locked to get an
// address. The caller owns the block until SetClipboardData accepts it.
HGLOBAL WideBlock(const std::wstring& text) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(block);
  return block;
}

TEST(DesktopServices, MessageBoxAnswersTheScriptedButtonAndIsRecorded) {
  ASSERT_NE(platform::HeadlessBackend::Active(), nullptr);
  // No answer has been scripted yet, so the box reports IDOK.
  EXPECT_EQ(MessageBoxW(nullptr, L"Failed to load xml file a.xml", L"UI", MB_ICONERROR), IDOK);
  Desktop().SetMessageBoxAnswer(IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, L"Quit?", nullptr, MB_YESNO), IDNO);
  const auto boxes = Desktop().shownBoxes();
  // Stops the test here if a box is missing, as the lines below index the list.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, L"Failed to load xml file a.xml");
  EXPECT_EQ(boxes[0].caption, L"UI");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(boxes[1].caption, L"Error");  // no caption: the system's default title
}

TEST(DesktopServices, FolderBrowserGivesThePathOrNothing) {
  // One answer of the user and what follows: whether the dialog returns an item list, and whether
  // a path can be read from it.
  struct Case {
    std::optional<std::wstring> answer;
    bool listed;
    BOOL pathRead;
    std::wstring path;
  };
  const Case cases[] = {
      {std::nullopt, false, FALSE, L""},                       // cancelled
      {L"/home/user/games", true, TRUE, L"/home/user/games"},  // chosen
      // A path that does not fit MAX_PATH is refused rather than cut or overrun.
      {L"/" + std::wstring(300, L'x'), true, FALSE, L""},
  };
  for (const auto& c : cases) {
    Desktop().SetFolderAnswer(c.answer);
    BROWSEINFOW info{};
    info.lpszTitle = L"Select path";
    info.ulFlags = BIF_NEWDIALOGSTYLE | BIF_DONTGOBELOWDOMAIN | BIF_RETURNONLYFSDIRS;
    PIDLIST_ABSOLUTE list = nullptr;
    std::thread runner([&] { list = SHBrowseForFolderW(&info); });  // as the modal runner does
    // The join makes sure the list pointer is written before this thread reads it.
    runner.join();
    EXPECT_EQ(list != nullptr, c.listed);
    // The preset text shows that a refused path clears the buffer: the row of 301 characters
    // exceeds the 260 of MAX_PATH, gets a list, and must still end with an empty path.
    wchar_t path[MAX_PATH] = L"untouched";
    // Also called with the null list of the cancelled row, which has to give FALSE.
    EXPECT_EQ(SHGetPathFromIDListW(list, path), c.pathRead);
    if (list) {
      EXPECT_EQ(std::wstring(path), c.path);
    }
    // The caller owns the returned list; CoTaskMemFree accepts null, so the cancelled row needs no
    // branch.
    CoTaskMemFree(list);
  }
  EXPECT_EQ(Desktop().folderTitles().back(), L"Select path");
}

TEST(DesktopServices, ClipboardKeepsTextInBothFormats) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
  const HGLOBAL block = WideBlock(L"12\u00e9\u4e2d");
  // On success the clipboard takes over the block, so the test does not free it.
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), block);
  // Only wide text was stored, yet the narrow format is offered too.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  const HANDLE wide = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(wide, nullptr);
  // The returned handle still belongs to the clipboard: it is locked for reading, unlocked and not
  // freed.
  EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(GlobalLock(wide))), L"12\u00e9\u4e2d");
  GlobalUnlock(wide);
  const HANDLE narrow = GetClipboardData(CF_TEXT);  // the ANSI code page is UTF-8
  ASSERT_NE(narrow, nullptr);
  // U+00E9 becomes the two bytes c3 a9 and U+4E2D the three bytes e4 b8 ad.
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(narrow)), "12\xc3\xa9\xe4\xb8\xad");
  GlobalUnlock(narrow);
  EXPECT_TRUE(CloseClipboard());
}

TEST(DesktopServices, ClipboardHasOneOpenerAndNeedsOpening) {
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);  // not open
  const HGLOBAL block = WideBlock(L"x");
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr);
  GlobalFree(block);  // refused: still ours
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Starts as TRUE, so the check below passes only if the other thread was really refused.
  BOOL openedElsewhere = TRUE;
  std::thread([&] { openedElsewhere = OpenClipboard(nullptr); }).join();
  EXPECT_FALSE(openedElsewhere);
  EXPECT_TRUE(CloseClipboard());
  std::thread([&] {
    openedElsewhere = OpenClipboard(nullptr);
    // The thread that opened the clipboard closes it again, so it is free once the test ends.
    CloseClipboard();
  }).join();
  EXPECT_TRUE(openedElsewhere);
}

TEST(DesktopServices, TrayIconReportsMouseActionsToItsOwner) {
  const HWND owner = platform_test::CreateRecordingWindow();
  // Drops what earlier tests logged, so the entries read below belong to this window's icon.
  platform_test::MessageLog::GetInstance().Clear();
  NOTIFYICONDATAW data{};
  data.cbSize = 976;
  data.hWnd = owner;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
  data.uCallbackMessage = 2025;
  EXPECT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
  EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, &data));  // already there
  ASSERT_EQ(Desktop().trayIcons().size(), 1u);
  // The icon is found by owner and id; the id is 0 because the structure was zeroed.
  EXPECT_TRUE(Desktop().ClickTrayIcon(owner, 0, WM_LBUTTONDBLCLK));
  EXPECT_TRUE(Desktop().ClickTrayIcon(owner, 0, WM_RBUTTONDOWN));
  // Clicks reach the owner through its message queue, so the log has them only after pumping. The
  // callback message carries the mouse message in lParam.
  platform_test::PumpPending();
  std::vector<LPARAM> mouse;
  for (const auto& entry : platform_test::MessageLog::GetInstance().Entries()) {
    if (entry.msg == 2025) mouse.push_back(entry.lParam);
  }
  EXPECT_EQ(mouse, (std::vector<LPARAM>{WM_LBUTTONDBLCLK, WM_RBUTTONDOWN}));
  EXPECT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
  EXPECT_FALSE(Shell_NotifyIconW(NIM_DELETE, &data));
  // With the icon gone there is nothing to click, and the double says so.
  EXPECT_FALSE(Desktop().ClickTrayIcon(owner, 0, WM_LBUTTONDBLCLK));
  DestroyWindow(owner);
}

TEST(DesktopServices, TheTrayHostIsWhatTheTestSets) {
  // Without a word from the test the headless desktop has an XEmbed notification area.
  EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, platform::TrayHost::kXEmbed);
  // The list ends with the default kind, so the desktop is left as the test found it.
  for (const auto host : {platform::TrayHost::kNone, platform::TrayHost::kStatusNotifier,
                          platform::TrayHost::kXEmbed}) {
    platform::HeadlessBackend::Active()->SetTrayHost(host);
    EXPECT_EQ(platform::GetDisplayCapabilities().trayHost, host);
  }
}

TEST(DesktopServices, MenusTakeStringItemsAndPopupEntriesOnly) {
  const HMENU bar = CreateMenu();
  const HMENU popup = CreatePopupMenu();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(popup, bar);
  struct Case {
    HMENU menu;
    UINT flags;
    // A command id for string items, but the handle of the popup menu for MF_POPUP entries.
    UINT_PTR item;
    BOOL appended;
  };
  const Case cases[] = {
      {popup, MF_STRING, 2026, TRUE},
      {bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), TRUE},
      {bar, MF_POPUP, 0x7777, FALSE},  // no such popup menu
      {popup, 0x0800, 0, FALSE},       // a kind of item menus here do not have
      {reinterpret_cast<HMENU>(0x7777), MF_STRING, 1, FALSE},
  };
  // The order of rows matters: the second hangs the popup on the bar, which the destroy checks
  // below rely on.
  for (const Case& c : cases) {
    EXPECT_EQ(AppendMenuW(c.menu, c.flags, c.item, L"text"), c.appended)
        << c.flags << " " << c.item;
  }
  // A bar takes its popup menus with it; a popup destroyed first is simply gone.
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_FALSE(DestroyMenu(popup));
  const HMENU bar2 = CreateMenu();
  const HMENU popup2 = CreatePopupMenu();
  ASSERT_TRUE(AppendMenuW(bar2, MF_POPUP, reinterpret_cast<UINT_PTR>(popup2), L"PopMenu"));
  EXPECT_TRUE(DestroyMenu(popup2));
  // The bar still holds an entry for the destroyed popup and must cope with that.
  EXPECT_TRUE(DestroyMenu(bar2));
}

TEST(DesktopServices, APopupMenuPostsTheChosenCommandToItsOwner) {
  const HWND owner = platform_test::CreateRecordingWindow();
  const HMENU popup = CreatePopupMenu();
  ASSERT_TRUE(AppendMenuW(popup, MF_STRING, 2026, L"Open main window"));
  ASSERT_TRUE(AppendMenuW(popup, MF_STRING, 2028, L"Exit"));
  // TPM_RETURNCMD asks for the chosen id as the return value and is refused; a choice arrives
  // later as a posted WM_COMMAND.
  EXPECT_FALSE(TrackPopupMenuEx(popup, TPM_RETURNCMD, 10, 10, owner, nullptr));
  ASSERT_TRUE(TrackPopupMenuEx(popup, TPM_BOTTOMALIGN, 300, 700, owner, nullptr));
  DestroyMenu(popup);  // the shown menu is a copy
  const auto shown = Desktop().shownMenus().back();
  EXPECT_EQ(shown.owner, owner);
  ASSERT_EQ(shown.items.size(), 2u);
  EXPECT_EQ(shown.items[1].id, 2028u);
  EXPECT_EQ(shown.items[1].text, L"Exit");
  EXPECT_EQ(shown.screen.x, 300);
  EXPECT_EQ(shown.screen.y, 700);
  EXPECT_EQ(shown.alignment, static_cast<UINT>(TPM_BOTTOMALIGN));

  platform_test::MessageLog::GetInstance().Clear();
  // 2027 lies between the two real ids. A wrong id must not close the menu, as the next line still
  // chooses from it.
  EXPECT_FALSE(Desktop().ChooseMenuItem(2027));  // not an item
  EXPECT_TRUE(Desktop().ChooseMenuItem(2028));
  EXPECT_FALSE(Desktop().ChooseMenuItem(2026));  // the menu closed with the choice
  platform_test::PumpPending();
  std::vector<WPARAM> commands;
  for (const auto& entry : platform_test::MessageLog::GetInstance().Entries()) {
    if (entry.msg == WM_COMMAND) commands.push_back(entry.wParam);
  }
  // Three choices were tried, but a single command may arrive.
  EXPECT_EQ(commands, std::vector<WPARAM>{2028});

  // Gone menus, menus with popup entries and unknown owners are not shown.
  EXPECT_FALSE(TrackPopupMenuEx(popup, 0, 0, 0, owner, nullptr));
  const HMENU bar = CreateMenu();
  const HMENU inner = CreatePopupMenu();
  ASSERT_TRUE(AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), L"PopMenu"));
  EXPECT_FALSE(TrackPopupMenuEx(bar, 0, 0, 0, owner, nullptr));
  // This menu exists, so the null owner is what gets it refused.
  EXPECT_FALSE(TrackPopupMenuEx(inner, 0, 0, 0, nullptr, nullptr));
  // Takes the inner popup along, so that one is not destroyed separately.
  DestroyMenu(bar);
  DestroyWindow(owner);
}

}  // namespace
