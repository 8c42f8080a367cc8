// Showing, activation and focus, geometry, painting and monitors as a window manager would
// drive them.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <thread>

#include "platform/backend/headless/headless_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/window_surface.h"
#include "platform/windows.h"
#include "tests/platform/test_window.h"

namespace {

using platform_test::MessageLog;
using platform_test::Received;

// Gives the logged messages of one window with their parameters, in order of arrival. Use it when
// wParam or lParam matters, and pass the result to Numbers when only the sequence does.
std::vector<Received> Of(HWND hwnd, std::initializer_list<UINT> wanted) {
  std::vector<Received> result;
  for (const auto& entry : MessageLog::GetInstance().Entries()) {
    if (entry.hwnd == hwnd && std::find(wanted.begin(), wanted.end(), entry.msg) != wanted.end()) {
      result.push_back(entry);
    }
  }
  return result;
}

// Drops the parameters, so that a sequence can be compared with a plain list of message numbers.
std::vector<UINT> Numbers(const std::vector<Received>& entries) {
  std::vector<UINT> result;
  for (const auto& entry : entries) result.push_back(entry.msg);
  return result;
}

// The log is shared between tests and is emptied before each one. The handler is not reset here,
// so a test that installs one removes it itself.
class WindowState : public ::testing::Test {
 protected:
  void SetUp() override { MessageLog::GetInstance().Clear(); }
};

TEST_F(WindowState, ShowActivatesAndFocusesHideHandsBack) {
  const HWND first = platform_test::CreateRecordingWindow();
  const HWND second = platform_test::CreateRecordingWindow(WS_POPUP, first);
  // ShowWindow returns whether the window was visible before the call, not whether the call
  // succeeded.
  EXPECT_FALSE(ShowWindow(first, SW_SHOW));  // was hidden
  EXPECT_TRUE(IsWindowVisible(first));
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetFocus(), first);
  // The window is told that it is shown, then that it is active, and last that it has the focus,
  // so a focus handler can count on the first two.
  EXPECT_EQ(Numbers(Of(first, {WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS})),
            (std::vector<UINT>{WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS}));

  MessageLog::GetInstance().Clear();
  ShowWindow(second, SW_SHOWNORMAL);
  EXPECT_EQ(GetActiveWindow(), second);
  EXPECT_EQ(GetFocus(), second);
  const auto lost = Of(first, {WM_ACTIVATE, WM_KILLFOCUS});
  ASSERT_EQ(lost.size(), 2u);
  // The window losing activation hears WA_INACTIVE in the low word of wParam before it loses the
  // focus.
  EXPECT_EQ(LOWORD(lost[0].wParam), WA_INACTIVE);
  EXPECT_EQ(reinterpret_cast<HWND>(lost[1].wParam), second);  // focus goes to the popup
  EXPECT_EQ(GetLastActivePopup(first), second);

  // Hiding the active popup activates its owner again.
  ShowWindow(second, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetFocus(), first);
  EXPECT_EQ(GetLastActivePopup(first), first);  // a hidden popup does not count
  // SW_SHOWNOACTIVATE shows without taking activation.
  ShowWindow(second, SW_SHOWNOACTIVATE);
  EXPECT_EQ(GetActiveWindow(), first);
  // Destroying the owner takes the popup with it, which leaves no window to receive activation or
  // focus.
  DestroyWindow(first);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(WindowState, MinimiseMaximiseAndRestoreSendSizes) {
  // An empty list gives the default configuration of a single monitor, so the sizes checked below
  // do not depend on what another test set.
  platform::HeadlessBackend::Active()->SetMonitors({});
  const HWND hwnd = platform_test::CreateRecordingWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ShowWindow(hwnd, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(hwnd));
  ShowWindow(hwnd, SW_RESTORE);
  EXPECT_FALSE(IsIconic(hwnd));
  ShowWindow(hwnd, SW_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(hwnd));
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  EXPECT_EQ(rect.right - rect.left, 1920);  // the default monitor's work area
  EXPECT_EQ(rect.bottom - rect.top, 1040);
  SendMessageW(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  GetWindowRect(hwnd, &rect);
  // Restoring returns the window to its place before it was maximised: left 10 and right 210, a
  // width of 200.
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.right, 210);

  std::vector<WPARAM> kinds;
  for (const auto& entry : Of(hwnd, {WM_SIZE})) kinds.push_back(entry.wParam);
  // The first SIZE_RESTORED comes from creating and showing the window; the other four match the
  // minimise, restore, maximise and restore steps one by one.
  EXPECT_EQ(kinds, (std::vector<WPARAM>{SIZE_RESTORED, SIZE_MINIMIZED, SIZE_RESTORED,
                                        SIZE_MAXIMIZED, SIZE_RESTORED}));
  DestroyWindow(hwnd);
}

TEST_F(WindowState, SetWindowPosReportsChangesThroughDefaultProcessing) {
  const HWND hwnd = platform_test::CreateRecordingWindow();
  MessageLog::GetInstance().Clear();
  // SWP_NOSIZE makes the two zeros for width and height count for nothing, so the window moves
  // without a WM_SIZE.
  SetWindowPos(hwnd, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(Numbers(Of(hwnd, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE})),
            (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}));
  MessageLog::GetInstance().Clear();
  // The position is the one the window already has, so only the size changes and no WM_MOVE is
  // sent.
  MoveWindow(hwnd, 50, 60, 400, 300, TRUE);
  const auto sized = Of(hwnd, {WM_MOVE, WM_SIZE});
  ASSERT_EQ(sized.size(), 1u);
  EXPECT_EQ(sized[0].msg, static_cast<UINT>(WM_SIZE));
  // WM_SIZE packs the width into the low word of lParam and the height into the high word.
  EXPECT_EQ(LOWORD(sized[0].lParam), 400);
  EXPECT_EQ(HIWORD(sized[0].lParam), 300);

  POINT point{5, 5};
  ClientToScreen(hwnd, &point);
  // The client area begins at the window's corner, so the point (5, 5) becomes (50 + 5, 60 + 5).
  EXPECT_EQ(point.x, 55);
  EXPECT_EQ(point.y, 65);
  ScreenToClient(hwnd, &point);
  EXPECT_EQ(point.x, 5);
  DestroyWindow(hwnd);
}

TEST_F(WindowState, FocusCaptureAndEnablingSendTheirNotifications) {
  const HWND hwnd = platform_test::CreateRecordingWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND child = platform_test::CreateRecordingWindow(WS_CHILD | WS_VISIBLE, hwnd);
  // SetFocus returns the window that had the focus before. SetCapture does the same for the mouse,
  // and nothing had captured it yet.
  EXPECT_EQ(SetFocus(child), hwnd);
  EXPECT_EQ(GetFocus(), child);
  EXPECT_EQ(SetCapture(child), nullptr);
  EXPECT_EQ(GetCapture(), child);
  MessageLog::GetInstance().Clear();
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Numbers(Of(child, {WM_CAPTURECHANGED})), std::vector<UINT>{WM_CAPTURECHANGED});

  // Disabling the focused window takes the focus away.
  EXPECT_FALSE(EnableWindow(child, FALSE));
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(Numbers(Of(child, {WM_ENABLE, WM_KILLFOCUS})),
            (std::vector<UINT>{WM_ENABLE, WM_KILLFOCUS}));
  // EnableWindow returns whether the window was disabled before the call: false when the child was
  // first disabled, true now.
  EXPECT_TRUE(EnableWindow(child, TRUE));
  DestroyWindow(hwnd);
}

TEST_F(WindowState, ShowingAnotherThreadsWindowRunsOnThatThread) {
  std::promise<HWND> made;
  auto madeFuture = made.get_future();
  // Holds the number of the message found, not a thread id. The owner thread writes it and the
  // test reads it only after the join, so the two never touch it at the same time.
  DWORD seenOn = 0;
  std::thread owner([&] {
    const HWND hwnd = platform_test::CreateRecordingWindow();
    // The handle is passed on before the loop starts. Messages sent from the test's thread wait
    // until this thread serves its queue.
    made.set_value(hwnd);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    // Runs after the loop has ended, when the messages caused by the other thread's calls have
    // been delivered.
    for (const auto& entry : Of(hwnd, {WM_SHOWWINDOW})) seenOn = entry.msg;
    DestroyWindow(hwnd);
  });
  const HWND hwnd = madeFuture.get();
  const DWORD ownerThread = GetWindowThreadProcessId(hwnd, nullptr);
  // The window belongs to the thread that created it, so this call depends on that thread still
  // running its message loop.
  EXPECT_FALSE(ShowWindow(hwnd, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_TRUE(SetForegroundWindow(hwnd));
  EXPECT_EQ(GetForegroundWindow(), hwnd);
  // WM_QUIT makes GetMessageW return 0, which ends the owner's loop. Without it the join below
  // would wait forever.
  PostThreadMessageW(ownerThread, WM_QUIT, 0, 0);
  owner.join();
  EXPECT_EQ(seenOn, static_cast<UINT>(WM_SHOWWINDOW));
}

// What the last WM_PAINT was told to paint, and the colour the next one paints with.
RECT lastPaint{};
uint32_t paintColour = 0;

// Paints the whole 4x3 client in `paintColour`, copied through GDI into the paint DC.
LRESULT PaintInColour(HWND h, UINT msg, WPARAM, LPARAM, bool* handled) {
  if (msg != WM_PAINT) return 0;
  *handled = true;
  PAINTSTRUCT paint;
  const HDC target = BeginPaint(h, &paint);
  // BeginPaint fills in the rectangle that needs painting and marks it as valid, so no further
  // WM_PAINT follows for it.
  lastPaint = paint.rcPaint;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 4;
  // A negative height stores the rows from top to bottom, so the first pixel in memory is the top
  // left one.
  info.bmiHeader.biHeight = -3;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(target, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // The 4 by 3 bitmap has 12 pixels, and at 32 bits each its rows need no padding, so they can be
  // filled as one run.
  std::fill_n(static_cast<uint32_t*>(bits), 12, paintColour);
  const HDC source = CreateCompatibleDC(target);
  // The DC's original bitmap is remembered and selected back before the clean-up, because a bitmap
  // cannot be deleted while it is selected into a DC.
  const HGDIOBJ old = SelectObject(source, bitmap);
  BitBlt(target, 0, 0, 4, 3, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(bitmap);
  EndPaint(h, &paint);
  return 0;
}

TEST_F(WindowState, PaintingValidatesReachesTheBackEndAndWritesPng) {
  const HWND hwnd =
      platform_test::CreateRecordingWindow(WS_POPUP | WS_VISIBLE, nullptr, RECT{0, 0, 4, 3});
  paintColour = 0xFF00FF00;
  platform_test::SetHandler(&PaintInColour);
  // The visible window already has its client area waiting to be painted; pumping the queue
  // delivers the WM_PAINT to the handler.
  platform_test::PumpPending();
  RECT update{};
  // False means that nothing is left to paint.
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
  const RECT client{0, 0, 4, 3};
  EXPECT_TRUE(EqualRect(&lastPaint, &client));
  // One paint leads to exactly one present, so the back end is not handed half-finished pictures.
  EXPECT_EQ(platform::HeadlessBackend::Active()->PresentCount(hwnd), 1);

  platform::Surface pixels;
  ASSERT_TRUE(platform::CopyWindowSurface(hwnd, &pixels));
  EXPECT_EQ(pixels.width(), 4);
  EXPECT_EQ(pixels.PixelAt(3, 2), 0xFF00FF00u);
  // The process id in the name keeps test programs that run at the same time from overwriting each
  // other's file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("window-" + std::to_string(GetCurrentProcessId()) + ".png");
  std::string error;
  ASSERT_TRUE(platform::WriteWindowPng(hwnd, file.string(), &error)) << error;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
  EXPECT_EQ(image.width, 4u);
  EXPECT_EQ(image.height, 3u);
  // Only the header is read. Since no png_image_finish_read follows to release the reader's
  // memory, it has to be freed here.
  png_image_free(&image);
  std::filesystem::remove(file);

  // Invalidating part of the client paints that part: the paint DC draws only there.
  const RECT part{1, 1, 2, 2};
  InvalidateRect(hwnd, &part, FALSE);
  ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  // The right and bottom edges lie outside a rectangle, so {1, 1, 2, 2} covers the single pixel
  // (1, 1).
  EXPECT_TRUE(EqualRect(&update, &part));
  paintColour = 0xFF0000FF;
  // UpdateWindow has the window paint before it returns, so the queue is not pumped this time.
  EXPECT_TRUE(UpdateWindow(hwnd));
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
  EXPECT_TRUE(EqualRect(&lastPaint, &part));
  ASSERT_TRUE(platform::CopyWindowSurface(hwnd, &pixels));
  EXPECT_EQ(pixels.PixelAt(1, 1), 0xFF0000FFu);
  // The handler copies all 4 by 3 pixels again, yet the neighbours keep the first colour: the
  // clipping of the paint DC holds back everything outside the invalid part.
  EXPECT_EQ(pixels.PixelAt(2, 1), 0xFF00FF00u);
  EXPECT_EQ(pixels.PixelAt(0, 0), 0xFF00FF00u);
  platform_test::SetHandler(nullptr);

  // A window DC draws on the same pixels; the window's end releases a DC still held.
  const HDC dc = GetDC(hwnd);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(ReleaseDC(hwnd, dc), 1);
  // A DC can be given back once; the second release finds nothing to release and returns 0.
  EXPECT_EQ(ReleaseDC(hwnd, dc), 0);
  EXPECT_NE(GetDC(hwnd), nullptr);
  DestroyWindow(hwnd);
}

TEST_F(WindowState, MonitorsComeFromTheHeadlessConfiguration) {
  auto* backend = platform::HeadlessBackend::Active();
  ASSERT_NE(backend, nullptr);
  platform::MonitorDesc left;
  // A monitor to the left of the primary has negative coordinates, because the primary's top left
  // corner is the origin.
  left.bounds = RECT{-1280, 0, 0, 1024};
  left.work = left.bounds;
  left.dpi = 144;
  platform::MonitorDesc main;
  main.bounds = RECT{0, 0, 1920, 1080};
  main.work = RECT{0, 0, 1920, 1040};
  main.primary = true;
  backend->SetMonitors({left, main});

  const HWND hwnd =
      platform_test::CreateRecordingWindow(WS_POPUP, nullptr, RECT{-500, 10, -100, 300});
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  // The window spans -500 to -100 and so lies wholly on the left monitor, which does not carry the
  // primary flag.
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info));
  EXPECT_EQ(info.rcMonitor.left, -1280);
  EXPECT_EQ(info.dwFlags, 0u);
  ASSERT_TRUE(
      GetMonitorInfoW(MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTOPRIMARY), &info));
  EXPECT_EQ(info.dwFlags, static_cast<DWORD>(MONITORINFOF_PRIMARY));
  // The point lies on neither monitor. The flag alone decides the answer: the primary above, null
  // here.
  EXPECT_EQ(MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), -1280);
  // The virtual screen reaches from -1280 to 1920, a width of 3200, while SM_CXSCREEN counts just
  // the primary.
  EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 3200);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
  DestroyWindow(hwnd);
  // The back end outlives the test, so the default monitor is put back for those that follow.
  backend->SetMonitors({});
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
}

TEST_F(WindowState, MaximisingAsksForTheMaximisedPlaceOnTheWindowsMonitor) {
  auto* backend = platform::HeadlessBackend::Active();
  platform::MonitorDesc main;
  main.bounds = RECT{0, 0, 1920, 1080};
  main.work = RECT{0, 40, 1920, 1080};
  main.primary = true;
  platform::MonitorDesc right;
  right.bounds = RECT{1920, 0, 4480, 1440};
  right.work = RECT{1920, 0, 4480, 1400};
  backend->SetMonitors({main, right});
  // Each case gives where the window starts, which selects its monitor, the handler that may
  // answer WM_GETMINMAXINFO, and the window rectangle expected after maximising. A null handler
  // leaves the answer to default processing.
  struct Case {
    const char* name;
    RECT start;
    platform_test::Handler answer;
    RECT maximised;
  };
  const Case cases[] = {
      {"defaults on the primary", {10, 50, 210, 200}, nullptr, main.work},
      // A size of the primary work area or more is "the whole monitor" elsewhere.
      {"defaults on another monitor", {2000, 50, 2200, 200}, nullptr, right.bounds},
      {"a smaller place, relative to the monitor",
       {2000, 50, 2200, 200},
       [](HWND, UINT msg, WPARAM, LPARAM lParam, bool* handled) -> LRESULT {
         if (msg != WM_GETMINMAXINFO) return 0;
         auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
         // The position counts from the monitor's corner at (1920, 0): left is 1920 + 10 = 1930
         // and top 20, and the size then gives right 1930 + 800 = 2730 and bottom 20 + 600 = 620.
         info->ptMaxPosition = POINT{10, 20};
         info->ptMaxSize = POINT{800, 600};
         *handled = true;
         return 0;
       },
       {1930, 20, 2730, 620}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform_test::SetHandler(c.answer);
    const HWND hwnd = platform_test::CreateRecordingWindow(WS_POPUP | WS_VISIBLE, nullptr, c.start);
    ShowWindow(hwnd, SW_MAXIMIZE);
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    EXPECT_TRUE(EqualRect(&rect, &c.maximised));
    // The question is asked once for each maximising, so a handler with side effects runs a single
    // time.
    EXPECT_EQ(Of(hwnd, {WM_GETMINMAXINFO}).size(), 1u);
    DestroyWindow(hwnd);
  }
  platform_test::SetHandler(nullptr);
  backend->SetMonitors({});
}

TEST_F(WindowState, AltF4SendsTheCloseCommandAndAPlainF4DoesNot) {
  const HWND hwnd = platform_test::CreateRecordingWindow(WS_POPUP | WS_VISIBLE);
  SendMessageW(hwnd, WM_SYSKEYDOWN, VK_F4, 0);
  EXPECT_TRUE(Of(hwnd, {WM_SYSCOMMAND}).empty());
  // Bit 29 of lParam says that Alt was held down. The same key message without it must not close
  // the window.
  SendMessageW(hwnd, WM_SYSKEYDOWN, VK_F4, 1 << 29);
  const auto commands = Of(hwnd, {WM_SYSCOMMAND});
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, static_cast<WPARAM>(SC_CLOSE));
  EXPECT_FALSE(IsWindow(hwnd));  // the default close destroys it
}

TEST_F(WindowState, AWindowOwnsTheShapeItWasGiven) {
  const HWND hwnd = platform_test::CreateRecordingWindow(WS_POPUP | WS_VISIBLE);
  // GetWindowRgn copies the shape into a region that already exists, so the caller creates an
  // empty one first and stays its owner.
  const HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(hwnd, copy), ERROR);  // no shape yet

  const HRGN round = CreateRoundRectRgn(0, 0, 101, 81, 10, 10);
  // After a successful call the window owns the region, and the caller must neither change nor
  // delete it.
  ASSERT_NE(SetWindowRgn(hwnd, round, TRUE), 0);
  EXPECT_EQ(GetWindowRgn(hwnd, copy), COMPLEXREGION);
  // The rounding cuts off the corner pixel, while the middle of the shape stays inside.
  EXPECT_FALSE(PtInRegion(copy, 0, 0));
  EXPECT_TRUE(PtInRegion(copy, 50, 40));
  // A new shape deletes the old one; null gives the whole rectangle back.
  const HRGN square = CreateRectRgn(0, 0, 50, 50);
  ASSERT_NE(SetWindowRgn(hwnd, square, FALSE), 0);
  // Deleting fails because the handle is already gone, which shows that the window deleted the old
  // shape when it took the new one.
  EXPECT_FALSE(DeleteObject(round));
  EXPECT_EQ(GetWindowRgn(hwnd, copy), SIMPLEREGION);
  ASSERT_NE(SetWindowRgn(hwnd, nullptr, FALSE), 0);
  EXPECT_FALSE(DeleteObject(square));
  EXPECT_EQ(GetWindowRgn(hwnd, copy), ERROR);

  // A window that refuses the shape leaves it to the caller; one that goes away deletes it.
  const HRGN kept = CreateRectRgn(0, 0, 5, 5);
  EXPECT_EQ(SetWindowRgn(nullptr, kept, FALSE), 0);
  // The handle is not kept, because the window owns the region from here on and deletes it when it
  // is destroyed.
  ASSERT_NE(SetWindowRgn(hwnd, CreateRectRgn(0, 0, 5, 5), FALSE), 0);
  DestroyWindow(hwnd);
  EXPECT_TRUE(DeleteObject(kept));
  DeleteObject(copy);
}

}  // namespace
