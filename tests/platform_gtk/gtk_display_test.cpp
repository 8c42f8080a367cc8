// The GTK display back end on a private virtual X server: real X input reaches the window
// procedure as window messages, the presented pixels are on the screen, and the native window
// follows title, geometry, shape, drags and close requests.
#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/display_backend.h"
#include "platform/com/global_memory.h"
#include "platform/gdi/gdi.h"
#include "platform/image/image_decoder.h"
#include "platform/kernel/utf_convert.h"
#include "platform/station/runtime_folder.h"
#include "platform/whole_file.h"
#include "platform/window_surface.h"
#include "platform/windows.h"
#include "tests/platform_gtk/minimising_desktop.h"
#include "tests/platform_gtk/private_session_bus.h"
#include "tests/platform_gtk/tray_host.h"
#include "tests/platform_gtk/x_display_fixture.h"

// After Xlib, which the fixture brings.
#include <X11/extensions/shape.h>

namespace {

// OpenWindow and the tests place windows of exactly this size, and the drag test expects it
// unchanged after the move. PatternAt keeps x and y in eight bits each, so up to 256 pixels a side
// no two pixels share a value.
constexpr int kWidth = 200;
constexpr int kHeight = 150;
constexpr int kCaption = 20;  // client rows that answer HTCAPTION
constexpr UINT kTrayMessage = 2025;

// One recorded message with its raw parameters. Nothing is decoded here, because lParam means
// client coordinates for a click, screen coordinates for the wheel and flags for a composition;
// the test that asks for the message knows which.
struct Seen {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Seen> seen;              // UI thread only: the test thread owns every window here
std::vector<std::wstring> composed;  // UI thread only: the strings read at WM_IME_COMPOSITION

// The string a WM_IME_COMPOSITION names, read as an edit control would.
std::wstring CompositionString(HWND hwnd, LPARAM lParam) {
  // The flag picks the string: a message that carries GCS_RESULTSTR gives the committed text, any
  // other the text still being composed.
  const HIMC context = ImmGetContext(hwnd);
  const DWORD index = (lParam & GCS_RESULTSTR) ? GCS_RESULTSTR : GCS_COMPSTR;
  // With a null buffer the call returns the length in bytes, not characters, hence the division
  // here and the multiplication in the second call.
  std::wstring text(
      static_cast<size_t>(ImmGetCompositionStringW(context, index, nullptr, 0)) / sizeof(wchar_t),
      L'\0');
  ImmGetCompositionStringW(context, index, text.data(),
                           static_cast<DWORD>(text.size() * sizeof(wchar_t)));
  ImmReleaseContext(hwnd, context);
  return text;
}

// Opaque and distinct per pixel, so an offset or a swapped channel shows.
uint32_t PatternAt(int x, int y) {
  // Red is x, green is y and blue is x * 3 + y, each cut to eight bits. For (17, 99) that is 0x11,
  // 0x63 and 51 + 99 = 150 = 0x96, so the pixel is 0xFF116396.
  return 0xFF000000u | (static_cast<uint32_t>(x & 0xFF) << 16) |
         (static_cast<uint32_t>(y & 0xFF) << 8) | static_cast<uint32_t>((x * 3 + y) & 0xFF);
}

// Fills a bitmap of the client size in memory and copies it to the window in one blit. It covers
// the whole client area, so after a resize the next paint draws the pattern for the new size.
void PaintPattern(HWND hwnd) {
  PAINTSTRUCT paint;
  const HDC hdc = BeginPaint(hwnd, &paint);
  RECT client{};
  GetClientRect(hwnd, &client);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = client.right;
  // The negative height puts row 0 at the top. With 32 bits a pixel the rows have no padding, so y
  // * client.right + x below is the pixel at (x, y).
  info.bmiHeader.biHeight = -client.bottom;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<uint32_t*>(bits);
  // If the bitmap could not be created, for instance for an empty client area, there are no bits
  // and the loop is skipped.
  for (int y = 0; pixels && y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) pixels[y * client.right + x] = PatternAt(x, y);
  }
  const HDC source = CreateCompatibleDC(hdc);
  const HGDIOBJ old = SelectObject(source, bitmap);
  BitBlt(hdc, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
  // The DC's first bitmap goes back in before the clean-up, because GDI does not delete a bitmap
  // that is still selected into a DC.
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(bitmap);
  EndPaint(hwnd, &paint);
}

// Records the messages the tests ask about and still hands them to the default procedure. The
// tests depend on that second half: it destroys the window on WM_CLOSE and carries out the caption
// drag and the restore. A message missing from this list never shows up in Saw or Only.
LRESULT CALLBACK TestProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_CLOSE:
    case WM_NCLBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_SIZE:
    case kTrayMessage:
      seen.push_back(Seen{msg, wParam, lParam});
      break;
    case WM_IME_COMPOSITION:
      seen.push_back(Seen{msg, wParam, lParam});
      // Read inside the handler, while the input context still holds the string this message
      // speaks of. One string is added per WM_IME_COMPOSITION, so composed runs in step with those
      // entries of seen.
      composed.push_back(CompositionString(hwnd, lParam));
      break;
    case WM_NCHITTEST: {
      // WM_NCHITTEST carries screen coordinates. For a window at (100, 80) a pointer at (150, 85)
      // becomes client row 5 and answers HTCAPTION, while (130, 120) becomes row 40 and answers
      // HTCLIENT.
      POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ScreenToClient(hwnd, &point);
      return point.y < kCaption ? HTCAPTION : HTCLIENT;
    }
    case WM_PAINT:
      PaintPattern(hwnd);
      // Painting is complete here; the default procedure has nothing to add, so this is one of the
      // two cases that do not fall through to it.
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// A class that paints nothing of its own.
LPCWSTR PlainClass() {
  // The static runs the registration once for the process, since registering the same name twice
  // fails. If it failed, the null name makes the window creation fail in the test that uses it.
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // Windows of this class use the default procedure directly, so their messages never mix with
    // those in seen.
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = L"GtkDisplayPlainWindow";
    return RegisterClassExW(&wc) != 0;
  }();
  return registered ? L"GtkDisplayPlainWindow" : nullptr;
}

LPCWSTR TestClass() {
  // Registered once and shared by the tests, as with the plain class. This one has TestProc behind
  // it, so its windows record messages and paint the pattern.
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = TestProc;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"GtkDisplayTestWindow";
    return RegisterClassExW(&wc) != 0;
  }();
  return registered ? L"GtkDisplayTestWindow" : nullptr;
}

using platform_test::PumpUntil;

// Whether the X server counts a point of a native window (window coordinates) inside its
// ShapeBounding or ShapeInput shape; an unshaped window's shape is its rectangle.
bool InShape(Display* x, Window native, int kind, const POINT& point) {
  // The server describes a shape as a list of rectangles, and the point is inside if one of them
  // holds it. Should no list come back, the count stays 0 and the answer is false.
  int count = 0;
  int ordering = 0;
  XRectangle* rects = XShapeGetRectangles(x, native, kind, &count, &ordering);
  bool inside = false;
  for (int i = 0; i < count && !inside; ++i) {
    // Left and top edges belong to a rectangle, right and bottom edges do not: one at x = 30 with
    // width 60 holds columns 30 to 89 but not 90.
    inside = point.x >= rects[i].x && point.x < rects[i].x + rects[i].width &&
             point.y >= rects[i].y && point.y < rects[i].y + rects[i].height;
  }
  if (rects) XFree(rects);
  return inside;
}

// Both shapes of the native window hold every point of `inside` and none of `outside`.
bool ShapeIs(Display* x, Window native, const std::vector<POINT>& inside,
             const std::vector<POINT>& outside) {
  // The bounding shape decides what is visible and the input shape what the pointer hits. Checking
  // only the first would miss a window whose cut corners look empty but still catch clicks.
  for (int kind : {ShapeBounding, ShapeInput}) {
    for (const POINT& point : inside) {
      if (!InShape(x, native, kind, point)) return false;
    }
    for (const POINT& point : outside) {
      if (InShape(x, native, kind, point)) return false;
    }
  }
  return true;
}

// Tells a window with no shape from one whose shape happens to be its full rectangle. InShape
// cannot: it gives the same answer for both.
bool BoundingShaped(Display* x, Window native) {
  Bool bounding = False;
  Bool clip = False;
  int bx = 0, by = 0, cx = 0, cy = 0;
  unsigned bw = 0, bh = 0, cw = 0, ch = 0;
  // Xlib fills in all of these, so each needs a variable, though only the bounding flag is used.
  XShapeQueryExtents(x, native, &bounding, &bx, &by, &bw, &bh, &clip, &cx, &cy, &cw, &ch);
  return bounding != False;
}

// The corner pixels of a width x height window.
std::vector<POINT> Corners(int width, int height) {
  // The last pixel is at width - 1 and height - 1: for 200 x 150 the far corner is (199, 149).
  return {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}};
}
// The middle pixels of its four edges, and its centre.
std::vector<POINT> EdgeMiddles(int width, int height) {
  // These points stay inside a shape that loses only its corners. For 200 x 150 they are (100, 0),
  // (0, 75), (199, 75), (100, 149) and (100, 75).
  return {{width / 2, 0},
          {0, height / 2},
          {width - 1, height / 2},
          {width / 2, height - 1},
          {width / 2, height / 2}};
}

// The round-cornered shape a form sets for its window rectangle.
HRGN RoundShape(int width, int height) {
  // The extra pixel makes up for the right and bottom edges, which a region leaves out; without it
  // the edge middles at width - 1 and height - 1 could fall outside. Each call makes a new region
  // because SetWindowRgn takes over the one it is given.
  return CreateRoundRectRgn(0, 0, width + 1, height + 1, 40, 40);
}

// Looks at everything since seen was last cleared, so an earlier step of the same test also
// counts.
bool Saw(UINT msg) {
  for (const auto& entry : seen) {
    if (entry.msg == msg) return true;
  }
  return false;
}

// Returns copies in order of arrival, whichever order the kinds are named in, so a test can check
// a sequence that spans several messages. A kind named twice would put its messages in the result
// twice.
std::vector<Seen> Only(std::initializer_list<UINT> wanted) {
  std::vector<Seen> result;
  for (const auto& entry : seen) {
    for (UINT msg : wanted) {
      if (entry.msg == msg) result.push_back(entry);
    }
  }
  return result;
}

// Holds the one window a test is about. A test acts either through the window API on hwnd_ or as
// an X client through x_, then pumps this thread's messages with PumpUntil until the other side
// shows the effect. The X server answers in its own time, so results are waited for rather than
// read straight after the action.
class GtkDisplay : public platform_test::XDisplayFixture {
 protected:
  void SetUp() override {
    // The base sets up the display first; the two lists are globals that outlive a test, so they
    // are emptied before the next window exists.
    XDisplayFixture::SetUp();
    seen.clear();
    composed.clear();
  }

  void TearDown() override {
    // Several tests lose their window on the way, through a close request or by destroying the
    // owner, so the handle may no longer name a window.
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    // The condition holds from the start: the call is there to pump what the destruction left
    // behind, not to wait for something. The tests use the same idiom between steps.
    PumpUntil([] { return true; });
  }

  // A shown window whose pattern is on the screen.
  void OpenWindow(int left, int top, LPCWSTR title = L"gtk test window") {
    // A WS_POPUP window has no frame, so its client area starts at left, top. That is why the
    // tests can write a client point as 100 + 30, 80 + 40 on the screen.
    hwnd_ = CreateWindowExW(0, TestClass(), title, WS_POPUP, left, top, kWidth, kHeight, nullptr,
                            nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd_, nullptr);
    ShowWindow(hwnd_, SW_SHOW);
    UpdateWindow(hwnd_);
    // The test goes on only once the picture is on the screen, so the native window is mapped and
    // can take input, and FindNative needs no wait after this.
    ASSERT_TRUE(PumpUntil([&] { return ScreenShowsSurface(); }))
        << "the window's pixels never reached the screen";
  }

  bool ScreenShowsSurface() { return ScreenShowsWindow(hwnd_); }

  // A mapped override-redirect window of more than a few rows: a popup menu.
  bool FindPopup(XWindowAttributes* found) {
    // Menus are sought among the direct children of the root, since a window manager does not put
    // override-redirect windows inside a frame.
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool any = false;
    XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !any; ++i) {
      XWindowAttributes attributes{};
      // The height limit leaves out small popups, and the position test leaves out the window the
      // tray host puts at kLeft. A window that vanished after the tree was read gives no
      // attributes and counts as no match.
      any = XGetWindowAttributes(x_, children[i], &attributes) && attributes.override_redirect &&
            attributes.map_state == IsViewable && attributes.height > 30 &&
            attributes.x != platform_test::TrayHost::kLeft;
      if (any) *found = attributes;
    }
    if (children) XFree(children);
    return any;
  }

  // Null until a test opens its window. A test that creates the window itself stores it here too,
  // so that TearDown destroys it.
  HWND hwnd_ = nullptr;
};

TEST_F(GtkDisplay, PresentedPixelsAreOnTheScreen) {
  OpenWindow(40, 30);
  platform::Surface surface;
  ASSERT_TRUE(platform::CopyWindowSurface(hwnd_, &surface));
  // OpenWindow only compares the screen with the surface, and two blank pictures would match as
  // well. One pixel with a known value proves the pattern was painted.
  EXPECT_EQ(surface.PixelAt(17, 99), PatternAt(17, 99));  // the comparison saw the pattern
}

TEST_F(GtkDisplay, ClickReachesTheProcedureInClientCoordinates) {
  OpenWindow(100, 80);
  // Row 40 lies below the caption rows, so the hit test answers HTCLIENT and the click comes as a
  // client message. Screen point (130, 120) must arrive as (30, 40).
  MovePointer(100 + 30, 80 + 40);
  Button(1, true);
  Button(1, false);
  ASSERT_TRUE(PumpUntil([] { return Saw(WM_LBUTTONUP); }));
  const auto clicks = Only({WM_LBUTTONDOWN, WM_LBUTTONUP});
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].msg, static_cast<UINT>(WM_LBUTTONDOWN));
  for (const auto& click : clicks) {
    EXPECT_EQ(GET_X_LPARAM(click.lParam), 30);
    EXPECT_EQ(GET_Y_LPARAM(click.lParam), 40);
  }
  // The flags give the button state after the event: the left button is held in the press and no
  // longer held in the release.
  EXPECT_TRUE(clicks[0].wParam & MK_LBUTTON);
  EXPECT_FALSE(clicks[1].wParam & MK_LBUTTON);
}

TEST_F(GtkDisplay, WheelReportsDirectionAndScreenPoint) {
  OpenWindow(100, 80);
  MovePointer(150, 150);
  Button(4, true);  // X reports wheel steps as buttons 4 (up) and 5 (down)
  Button(4, false);
  Button(5, true);
  Button(5, false);
  ASSERT_TRUE(PumpUntil([] { return Only({WM_MOUSEWHEEL}).size() == 2; }));
  const auto wheel = Only({WM_MOUSEWHEEL});
  // The distance is the signed high word. One step down is -120, which sits there as 0xFF88, so
  // without the cast to short it would read as 65416.
  EXPECT_EQ(static_cast<short>(HIWORD(wheel[0].wParam)), WHEEL_DELTA);
  EXPECT_EQ(static_cast<short>(HIWORD(wheel[1].wParam)), -WHEEL_DELTA);
  // Unlike a click, a wheel message carries the screen point: 150, 150 here, not the client point
  // 50, 70.
  EXPECT_EQ(GET_X_LPARAM(wheel[0].lParam), 150);
  EXPECT_EQ(GET_Y_LPARAM(wheel[0].lParam), 150);
}

TEST_F(GtkDisplay, KeysGiveVirtualKeysAndCharacters) {
  struct Case {
    KeySym key;
    KeySym modifier;  // 0: none
    WPARAM vk;
    WPARAM character;  // 0: none expected
  };
  // The virtual key names the key and the character what it types, so Shift changes only the
  // second: Shift with 1 gives the key '1' and the character '!'.
  const Case cases[] = {
      {XK_a, 0, 'A', 'a'},
      {XK_a, XK_Shift_L, 'A', 'A'},
      {XK_1, XK_Shift_L, '1', '!'},
      {XK_Return, 0, VK_RETURN, '\r'},
      {XK_Left, 0, VK_LEFT, 0},
      {XK_F5, 0, VK_F1 + 4, 0},
      // The input method sees these first and must leave their characters to the key.
      {XK_v, XK_Control_L, 'V', 0x16},
      {XK_BackSpace, 0, VK_BACK, '\b'},
  };
  OpenWindow(100, 80);
  MovePointer(150, 150);  // the pointer's window gets the keys without a window manager
  for (const auto& c : cases) {
    // The modifier is released last, so its key-up may arrive after this clear and land in the
    // next case. It does no harm there: the wait looks for the case's own key, and only key-downs
    // and characters are compared.
    seen.clear();
    if (c.modifier) Key(c.modifier, true);
    Key(c.key, true);
    Key(c.key, false);
    if (c.modifier) Key(c.modifier, false);
    ASSERT_TRUE(PumpUntil([&] {
      for (const auto& entry : Only({WM_KEYUP})) {
        if (entry.wParam == c.vk) return true;
      }
      return false;
    })) << "key "
        << c.key;
    std::vector<WPARAM> downs;
    for (const auto& entry : Only({WM_KEYDOWN})) downs.push_back(entry.wParam);
    std::vector<WPARAM> wantedDowns;
    // The modifier's own press is expected before the key's. Anything other than Shift_L counts as
    // Control here, so a case with another modifier needs this line extended.
    if (c.modifier) wantedDowns.push_back(c.modifier == XK_Shift_L ? VK_SHIFT : VK_CONTROL);
    wantedDowns.push_back(c.vk);
    EXPECT_EQ(downs, wantedDowns) << "key " << c.key;
    std::vector<WPARAM> chars;
    for (const auto& entry : Only({WM_CHAR})) chars.push_back(entry.wParam);
    // The whole list is compared, so a character delivered twice, by the input method and again by
    // the key, fails as surely as a missing one.
    EXPECT_EQ(chars, c.character ? std::vector<WPARAM>{c.character} : std::vector<WPARAM>{})
        << "key " << c.key;
  }
}

TEST_F(GtkDisplay, HexInputOfTheInputMethodIsACompositionWithItsResult) {
  OpenWindow(100, 80);
  MovePointer(150, 150);
  // Ctrl+Shift+U opens the input method's hex entry; the digits compose, space commits.
  Key(XK_Control_L, true);
  // Both modifiers are down before U and released before the digits, so that e and 9 arrive as
  // plain digits of the code e9, which is U+00E9.
  Key(XK_Shift_L, true);
  Key(XK_u, true);
  Key(XK_u, false);
  Key(XK_Shift_L, false);
  Key(XK_Control_L, false);
  for (KeySym key : {XK_e, XK_9, XK_space}) {
    Key(key, true);
    Key(key, false);
  }
  ASSERT_TRUE(PumpUntil([] { return Saw(WM_IME_ENDCOMPOSITION); }));
  // Pumps once more after the end message, so that anything sent too late is recorded and breaks
  // the check that the end comes last.
  PumpUntil([] { return true; });
  const auto composition =
      Only({WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION, WM_CHAR});
  // Start, result, character and end are the least there can be. It also keeps the index size() -
  // 3 below within the list.
  ASSERT_GE(composition.size(), 4u);
  EXPECT_EQ(composition.front().msg, static_cast<UINT>(WM_IME_STARTCOMPOSITION));
  EXPECT_EQ(composition.back().msg, static_cast<UINT>(WM_IME_ENDCOMPOSITION));
  // The result, then its character, then the end.
  const Seen& result = composition[composition.size() - 3];
  EXPECT_EQ(result.msg, static_cast<UINT>(WM_IME_COMPOSITION));
  // Equality, not a bit test: the committing message must carry the result and no composing text
  // beside it.
  EXPECT_EQ(result.lParam, GCS_RESULTSTR);
  EXPECT_EQ(composed.back(), L"\u00e9");
  EXPECT_EQ(composition[composition.size() - 2].msg, static_cast<UINT>(WM_CHAR));
  EXPECT_EQ(composition[composition.size() - 2].wParam, static_cast<WPARAM>(0xE9));
  EXPECT_EQ(Only({WM_CHAR}).size(), 1u);  // the digits were composed, not typed
  // While composing, the string grew with the digits.
  bool sawDigits = false;
  // A search rather than a comparison, because the composing string may show more than the digits
  // themselves.
  for (const auto& text : composed) sawDigits |= text.find(L"e9") != std::wstring::npos;
  EXPECT_TRUE(sawDigits);
  // The keys the input method took (U, the digits, space) arrive as VK_PROCESSKEY.
  std::vector<WPARAM> downs;
  for (const auto& entry : Only({WM_KEYDOWN})) downs.push_back(entry.wParam);
  // Four keys: U, e, 9 and space. Control and Shift are not counted, as they keep their own
  // virtual keys.
  EXPECT_EQ(std::count(downs.begin(), downs.end(), static_cast<WPARAM>(VK_PROCESSKEY)), 4);
  EXPECT_EQ(std::count(downs.begin(), downs.end(), static_cast<WPARAM>('E')), 0);
}

TEST_F(GtkDisplay, CaptionHitTestStartsAMoveDrag) {
  OpenWindow(100, 80);
  MovePointer(100 + 50, 80 + 5);  // in the caption rows
  Button(1, true);
  ASSERT_TRUE(PumpUntil([] { return Saw(WM_NCLBUTTONDOWN); }));
  EXPECT_EQ(Only({WM_NCLBUTTONDOWN})[0].wParam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_FALSE(Saw(WM_LBUTTONDOWN));
  // Gives the default procedure the chance to start the drag from the recorded press before the
  // pointer moves.
  PumpUntil([] { return true; });
  // Five steps of (10, 6) take the pointer from (150, 85) to (200, 115). The window must move by
  // the same (50, 30), from (100, 80) to (150, 110).
  for (int step = 1; step <= 5; ++step) MovePointer(150 + step * 10, 85 + step * 6);
  const bool moved = PumpUntil([&] {
    RECT rect{};
    GetWindowRect(hwnd_, &rect);
    return rect.left == 150 && rect.top == 110;
  });
  // Released before the assertion, so that a failed drag does not end the test with the button
  // still held down on the server.
  Button(1, false);
  ASSERT_TRUE(moved) << "the drag did not move the window";
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  // The size must be as before: a hit on the caption moves the window and must not resize it.
  EXPECT_EQ(rect.right - rect.left, kWidth);
  EXPECT_EQ(rect.bottom - rect.top, kHeight);
}

TEST_F(GtkDisplay, NativeWindowFollowsTitleAndGeometry) {
  OpenWindow(60, 50, L"first title");
  SetWindowTextW(hwnd_, L"second title");
  Window native = 0;
  // The lookup goes by title, so finding the window under the new name is itself the proof that
  // the title reached the server. The handle is kept for the steps that follow.
  ASSERT_TRUE(PumpUntil([&] { return (native = FindNative("second title")) != 0; }));
  MoveWindow(hwnd_, 300, 200, 220, 160, TRUE);
  ASSERT_TRUE(PumpUntil([&] {
    const RECT rect = NativeRect(native);
    return rect.left == 300 && rect.top == 200 && rect.right == 520 && rect.bottom == 360;
  }));
  EXPECT_TRUE(PumpUntil([&] { return ScreenShowsSurface(); }));  // repainted at the new size
  ShowWindow(hwnd_, SW_HIDE);
  EXPECT_TRUE(PumpUntil([&] {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x_, native, &attributes);
    // Hiding unmaps the native window but keeps it, so its attributes can still be read.
    return attributes.map_state == IsUnmapped;
  }));
}

TEST_F(GtkDisplay, WithoutAWindowManagerMinimisingLeavesTheWindowShownAndDrawn) {
  // A bare X server keeps an iconified window on the screen: marked minimised, it would stay
  // there without ever being drawn again.
  OpenWindow(60, 50, L"unminimisable window");
  const Window native = FindNative("unminimisable window");
  ASSERT_NE(native, 0u);
  EXPECT_FALSE(platform::GetDisplayCapabilities().showsMinimisedWindows);
  ShowWindow(hwnd_, SW_MINIMIZE);
  // Checked without pumping: the request must be refused inside ShowWindow, not undone later.
  EXPECT_FALSE(IsIconic(hwnd_));
  for (const auto& size : Only({WM_SIZE}))
    EXPECT_NE(size.wParam, static_cast<WPARAM>(SIZE_MINIMIZED));
  XWindowAttributes attributes{};
  XGetWindowAttributes(x_, native, &attributes);
  EXPECT_EQ(attributes.map_state, IsViewable);
}

TEST_F(GtkDisplay, AWindowManagerMinimisesTheWindowAndItsRestoreReachesTheWindow) {
  OpenWindow(60, 50, L"minimised window");
  const Window native = FindNative("minimised window");
  ASSERT_NE(native, 0u);
  // The desktop arrives when the window is already open, so the capability must be read afresh and
  // not remembered from the start.
  platform_test::MinimisingDesktop desktop(x_);
  desktop.Start();
  EXPECT_TRUE(platform::GetDisplayCapabilities().showsMinimisedWindows);
  ShowWindow(hwnd_, SW_MINIMIZE);
  // The window counts as minimised at once, before the desktop has answered the request.
  EXPECT_TRUE(IsIconic(hwnd_));
  ASSERT_TRUE(PumpUntil([&] {
    // The test plays the window manager on this same thread, so the requests must be served inside
    // the wait; nothing else would answer them.
    desktop.ServeIconifyRequests();
    return desktop.iconified() != 0;
  })) << "the native window was never iconified";
  // Its echo leaves the window minimised; the user's restore through the desktop brings it back.
  ASSERT_TRUE(PumpUntil([&] {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x_, native, &attributes);
    return attributes.map_state == IsUnmapped;
  }));
  EXPECT_TRUE(IsIconic(hwnd_));
  desktop.Restore();
  ASSERT_TRUE(PumpUntil([&] { return !IsIconic(hwnd_); }));
  const auto commands = Only({WM_SYSCOMMAND});
  // The desktop's unmapping must not come back as a command of its own. A second entry would mean
  // that the window took the answer to its own request for a user action.
  ASSERT_EQ(commands.size(), 1u);  // the restore, not the echo of the minimise
  EXPECT_EQ(commands[0].wParam, static_cast<WPARAM>(SC_RESTORE));
  EXPECT_TRUE(PumpUntil([&] { return ScreenShowsSurface(); }));
}

TEST_F(GtkDisplay, WithoutACompositorTranslucentPixelsBlendOverTheWindowBelow) {
  OpenWindow(60, 50, L"window below");
  // A layered window of half-transparent black over it, as a dialog's dimmed surround.
  const HWND shade = CreateWindowExW(WS_EX_LAYERED, PlainClass(), L"shade", WS_POPUP, 60, 50,
                                     kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(shade, nullptr);
  const HDC screen = GetDC(nullptr);
  const HDC source = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bits, nullptr);
  // Alpha 0x80 with zero colour, already premultiplied. Over a channel value v the result is v *
  // 127 / 255, just under half.
  std::fill_n(static_cast<uint32_t*>(bits), kWidth * kHeight, 0x80000000u);
  const HGDIOBJ old = SelectObject(source, bitmap);
  const POINT origin{0, 0};
  const SIZE size{kWidth, kHeight};
  // The constant alpha of 255 changes nothing, so the alpha in each pixel alone decides the blend.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ASSERT_TRUE(
      UpdateLayeredWindow(shade, nullptr, nullptr, &size, source, &origin, 0, &blend, ULW_ALPHA));
  // The source is torn down before the shade is first shown, so the window must keep its own copy
  // of the pixels.
  SelectObject(source, old);
  DeleteObject(bitmap);
  DeleteDC(source);
  ReleaseDC(nullptr, screen);
  ShowWindow(shade, SW_SHOWNOACTIVATE);
  const auto halved = [](uint32_t pixel, int shift) { return ((pixel >> shift) & 0xFF) / 2; };
  // The pattern here is red 70, green 90 and blue 300 - 256 = 44, so about 35, 45 and 22 must show
  // through. The tolerance of 2 absorbs rounding in the blend and in the halving.
  const POINT probe{70, 90};
  EXPECT_TRUE(PumpUntil([&] {
    const uint32_t below = PatternAt(probe.x, probe.y);
    const uint32_t shown =
        ScreenPixels(RECT{60 + probe.x, 50 + probe.y, 61 + probe.x, 51 + probe.y})[0];
    for (int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>((shown >> shift) & 0xFF) -
                   static_cast<int>(halved(below, shift))) > 2) {
        return false;
      }
    }
    return true;
  })) << "the shade's pixels were not blended over the window below: "
      << std::hex << ScreenPixels(RECT{60 + probe.x, 50 + probe.y, 61 + probe.x, 51 + probe.y})[0]
      << " over " << PatternAt(probe.x, probe.y);
  // Only hwnd_ is destroyed by TearDown, so the second window has to go here.
  DestroyWindow(shade);
}

TEST_F(GtkDisplay, CloseRequestBecomesWmClose) {
  OpenWindow(60, 50, L"closing window");
  const Window native = FindNative("closing window");
  ASSERT_NE(native, 0u);
  RequestClose(native);
  ASSERT_TRUE(PumpUntil([] { return Saw(WM_CLOSE); }));
  // WM_CLOSE was recorded and then passed on, which is the path that ends the window.
  EXPECT_FALSE(IsWindow(hwnd_));  // the default procedure destroyed it
  EXPECT_TRUE(PumpUntil([&] { return FindNative("closing window") == 0; }));
}

TEST_F(GtkDisplay, MonitorsComeFromTheDisplay) {
  const HMONITOR monitor = MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  // GetMonitorInfoW tells by this size which structure it was given and fails if it is not set.
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetMonitorInfoW(monitor, &info));
  EXPECT_EQ(info.rcMonitor.right - info.rcMonitor.left, 1024);
  EXPECT_EQ(info.rcMonitor.bottom - info.rcMonitor.top, 768);
}

TEST_F(GtkDisplay, MessageBoxAnswersTheButtonTheKeyChooses) {
  struct Case {
    KeySym key;
    UINT type;
    int answer;
  };
  const Case cases[] = {
      {XK_Return, MB_OKCANCEL | MB_ICONQUESTION, IDOK},  // the first button is the default
      {XK_Escape, MB_OKCANCEL, IDCANCEL},                // closing
      {XK_Escape, MB_YESNO, IDNO},
  };
  OpenWindow(60, 50);
  for (const auto& c : cases) {
    // No button has the value -1, so it stands for no answer yet.
    std::atomic<int> answer{-1};
    // MessageBoxW holds its caller until a button is chosen. Asking from a second thread leaves
    // this one free to pump and to press the key.
    std::thread asker([&] { answer = MessageBoxW(hwnd_, L"Go on?", L"box caption", c.type); });
    const Window box = AwaitNative("box caption");
    // Not an ASSERT: returning here would destroy a thread that is still joinable, which ends the
    // whole process.
    EXPECT_NE(box, 0u);
    Key(c.key, true);
    Key(c.key, false);
    const bool answered = PumpUntil([&] { return answer != -1; });
    if (!answered) {
      RequestClose(box);  // unblock the asker rather than hang the test
      PumpUntil([&] { return answer != -1; });
    }
    // The asker writes to a local of this loop, so it must be finished before the next round
    // begins.
    asker.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(answer, c.answer) << "key " << c.key << " type " << c.type;
    // The next case looks for the same caption and could otherwise find the box that is just
    // closing.
    EXPECT_TRUE(PumpUntil([&] { return FindNative("box caption") == 0; }));
  }
}

// A folder chooser run on a thread of its own, as the launcher's folder picker runs it.
struct ChooserRun {
  // Set last by the runner. The other two fields are not atomic, so they may be read only after
  // this one is seen to be true.
  std::atomic<bool> finished{false};
  std::wstring path;
  bool chosen = false;
};

std::shared_ptr<ChooserRun> StartChooser(HWND owner, LPCWSTR title) {
  // Shared with the runner, which may outlive a failed test rather than hang it.
  auto run = std::make_shared<ChooserRun>();
  std::thread([run, owner, title] {
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = title;
    info.ulFlags = BIF_NEWDIALOGSTYLE | BIF_DONTGOBELOWDOMAIN | BIF_RETURNONLYFSDIRS;
    if (PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&info); list != nullptr) {
      // The returned list is read directly as a zero-terminated wide path, which is how this
      // platform layer fills it. The text is copied before the list is freed.
      run->path = reinterpret_cast<const wchar_t*>(list);
      run->chosen = true;
      CoTaskMemFree(list);
    }
    run->finished = true;
  }).detach();
  return run;
}

TEST_F(GtkDisplay, FolderChooserAnswersTheWaitingThreadWhileTheUiThreadRuns) {
  OpenWindow(60, 50);
  const auto run = StartChooser(hwnd_, L"pick a folder");
  const Window chooser = AwaitNative("pick a folder");
  ASSERT_NE(chooser, 0u);
  // No nested loop holds the UI thread: its own windows still paint while the chooser is open.
  InvalidateRect(hwnd_, nullptr, FALSE);
  // An empty update region means WM_PAINT was handled. Since the runner has not finished at that
  // point, this happened with the chooser still open.
  EXPECT_TRUE(PumpUntil([&] { return !GetUpdateRect(hwnd_, nullptr, FALSE); }));
  EXPECT_FALSE(run->finished);
  RequestClose(chooser);  // the user closes the chooser: cancelled
  ASSERT_TRUE(PumpUntil([&] { return run->finished.load(); }));
  EXPECT_FALSE(run->chosen);
  EXPECT_TRUE(PumpUntil([&] { return FindNative("pick a folder") == 0; }));
}

TEST_F(GtkDisplay, FolderChooserStartsAtTheHomeFolderWhereEnterChoosesIt) {
  OpenWindow(60, 50);
  const auto run = StartChooser(hwnd_, L"choose home");
  const Window chooser = AwaitNative("choose home");
  ASSERT_NE(chooser, 0u);
  // Enter takes the folder the chooser shows, once it has taken the keyboard.
  ASSERT_TRUE(PumpUntil([&] {
    Window focused = 0;
    int revert = 0;
    XGetInputFocus(x_, &focused, &revert);
    return focused == chooser;
  }));
  // Key presses go to the window with the focus; sent any earlier, Enter would miss the chooser.
  Key(XK_Return, true);
  Key(XK_Return, false);
  ASSERT_TRUE(PumpUntil([&] { return run->finished.load(); }));
  EXPECT_TRUE(run->chosen);
  EXPECT_EQ(run->path, platform::Utf8ToWide(g_get_home_dir()));
}

TEST_F(GtkDisplay, FolderChooserGoesWithItsOwnerAndAnswersTheWaitingThread) {
  OpenWindow(60, 50);
  const auto run = StartChooser(hwnd_, L"owned chooser");
  ASSERT_NE(AwaitNative("owned chooser"), 0u);
  // The owner goes (the launcher quits) while the chooser is open: the thread must not wait on.
  DestroyWindow(hwnd_);
  ASSERT_TRUE(PumpUntil([&] { return run->finished.load(); }));
  // Losing the owner counts as a cancel: the call returns no folder instead of the one that was
  // showing.
  EXPECT_FALSE(run->chosen);
  EXPECT_TRUE(PumpUntil([&] { return FindNative("owned chooser") == 0; }));
}

TEST_F(GtkDisplay, ClipboardTextIsTheDisplaysClipboard) {
  OpenWindow(60, 50);
  const Atom clipboard = XInternAtom(x_, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(x_, "UTF8_STRING", False);
  const Atom property = XInternAtom(x_, "GTK_TEST_PASTE", False);
  // Stands for the other program in both directions: it first asks for the selection and later
  // owns it. It is never shown, since only its events and its property matter.
  const Window other = XCreateSimpleWindow(x_, DefaultRootWindow(x_), 0, 0, 1, 1, 0, 0, 0);

  // Ours to another program: it converts the selection and reads the UTF-8 text.
  ASSERT_TRUE(OpenClipboard(hwnd_));
  // Emptying the clipboard is also what makes the window that opened it the owner, so it comes
  // before the data is set.
  EmptyClipboard();
  const std::wstring copied = L"copied \u00e9\u4e2d";
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (copied.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(block), copied.c_str(), (copied.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(block);
  // Once this succeeds the block belongs to the clipboard, so the test does not free it.
  ASSERT_NE(SetClipboardData(CF_UNICODETEXT, block), nullptr);
  CloseClipboard();
  XConvertSelection(x_, clipboard, utf8, property, other, CurrentTime);
  // Xlib holds requests back in a buffer. Without the flush the server might not see this one
  // while the test waits for its answer.
  XFlush(x_);
  XEvent event{};
  ASSERT_TRUE(
      PumpUntil([&] { return XCheckTypedWindowEvent(x_, other, SelectionNotify, &event); }));
  // A refused conversion also ends in SelectionNotify, but with the property None, so the arrival
  // of the event proves nothing by itself.
  ASSERT_EQ(event.xselection.property, property);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so up to 4096 bytes are read. For the 8-bit text that comes
  // back, count is in bytes.
  XGetWindowProperty(x_, other, property, 0, 1024, True, AnyPropertyType, &type, &format, &count,
                     &rest, &data);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), count), "copied \xc3\xa9\xe4\xb8\xad");
  XFree(data);

  // Another program's to ours: a thread of ours reads while this one answers the request.
  const std::string offered = "pasted \xe4\xb8\xad";
  XSetSelectionOwner(x_, clipboard, other, CurrentTime);
  XFlush(x_);
  std::atomic<bool> finished{false};
  std::wstring pasted;
  // The read waits for the owner's answer, and the owner is played by this thread. Done on one
  // thread, it would be waiting for itself.
  std::thread reader([&] {
    if (OpenClipboard(nullptr)) {
      if (const HANDLE text = GetClipboardData(CF_UNICODETEXT)) {
        pasted = static_cast<const wchar_t*>(GlobalLock(text));
        GlobalUnlock(text);
      }
      CloseClipboard();
    }
    finished = true;
  });
  PumpUntil([&] {
    XEvent request{};
    // A reader may ask more than once, for example for the offered formats before the text, so
    // what is pending is answered in a loop until the reader reports that it is done.
    while (XCheckTypedWindowEvent(x_, other, SelectionRequest, &request)) {
      const XSelectionRequestEvent& r = request.xselectionrequest;
      XEvent reply{};
      reply.xselection.type = SelectionNotify;
      reply.xselection.requestor = r.requestor;
      reply.xselection.selection = r.selection;
      reply.xselection.target = r.target;
      reply.xselection.time = r.time;
      // None refuses the request. It stays so for any target but UTF-8 text, which tells the
      // reader to try another or give up.
      reply.xselection.property = None;
      if (r.target == utf8) {
        // The text has to be in the requestor's property before the notification goes out, since
        // the requestor reads it as soon as that arrives.
        XChangeProperty(x_, r.requestor, r.property, utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered.data()),
                        static_cast<int>(offered.size()));
        reply.xselection.property = r.property;
      }
      XSendEvent(x_, r.requestor, False, NoEventMask, &reply);
      XFlush(x_);
    }
    return finished.load();
  });
  // pasted is a plain string, so it is read only after its writer has ended.
  reader.join();
  EXPECT_EQ(pasted, L"pasted \u4e2d");
  XDestroyWindow(x_, other);
}

TEST_F(GtkDisplay, TrayIconIsAddedOnceAndRemoved) {
  OpenWindow(60, 50);
  NOTIFYICONDATAW data{};
  data.cbSize = 976;
  data.hWnd = hwnd_;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = 2025;
  EXPECT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
  // An icon is known by its window and id, both unchanged here, so the second add is refused. The
  // add works even though this test starts no tray host.
  EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, &data));
  EXPECT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
  EXPECT_FALSE(Shell_NotifyIconW(NIM_DELETE, &data));
}

TEST_F(GtkDisplay, TrayIconClicksReachTheOwnerAndItsMenuPostsTheChoice) {
  OpenWindow(60, 50);
  platform_test::TrayHost host(x_);
  ASSERT_TRUE(host.Start());
  NOTIFYICONDATAW data{};
  data.cbSize = 976;
  data.hWnd = hwnd_;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
  data.uCallbackMessage = kTrayMessage;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
  ASSERT_TRUE(PumpUntil([&] { return host.ServeDockRequests(); })) << "the icon never docked";
  PumpUntil([] { return true; });
  // Builds a wait condition for one mouse message, which the tray callback carries in lParam. It
  // goes on serving dock requests, as the host has no loop of its own to do so.
  const auto sawTray = [&host](LPARAM mouse) {
    return [mouse, &host] {
      host.ServeDockRequests();
      for (const auto& entry : Only({kTrayMessage})) {
        if (entry.lParam == mouse) return true;
      }
      return false;
    };
  };

  const POINT icon = host.IconPoint();
  MovePointer(icon.x, icon.y);
  // Two quick presses on one spot must make a double click, which the owner is told of by a
  // message of its own.
  for (int press = 0; press < 2; ++press) {
    Button(1, true);
    Button(1, false);
  }
  EXPECT_TRUE(PumpUntil(sawTray(WM_LBUTTONDBLCLK)));
  Button(3, true);
  Button(3, false);
  ASSERT_TRUE(PumpUntil(sawTray(WM_RBUTTONDOWN)));
  EXPECT_EQ(Only({kTrayMessage}).back().wParam, 0u);  // the icon's id
  POINT cursor{};
  ASSERT_TRUE(GetCursorPos(&cursor));  // where the menu goes: the pointer on the icon
  EXPECT_EQ(cursor.x, icon.x);
  EXPECT_EQ(cursor.y, icon.y);

  // What the owner does on a right click: the two-item menu above the pointer.
  const HMENU popup = CreatePopupMenu();
  AppendMenuW(popup, MF_STRING, 2026, L"Open main window");
  AppendMenuW(popup, MF_STRING, 2028, L"Exit");
  ASSERT_TRUE(TrackPopupMenuEx(popup, TPM_BOTTOMALIGN, 400, 500, hwnd_, nullptr));
  // The menu is destroyed while its popup is still to appear, so the popup must not depend on the
  // handle from here on.
  DestroyMenu(popup);
  XWindowAttributes menu{};
  ASSERT_TRUE(PumpUntil([&] { return FindPopup(&menu); })) << "no menu appeared";
  // The bottom edge may lie between 492 and 501 for the requested 500, which leaves room for a
  // border but not for a menu opened downwards.
  EXPECT_LE(menu.y + menu.height, 500 + 1);  // bottom-aligned at the point
  EXPECT_GE(menu.y + menu.height, 500 - 8);
  // With two items of equal height, three quarters down is the middle of the second: row 45 of a
  // menu 60 pixels high.
  Click(menu.x + menu.width / 2, menu.y + menu.height * 3 / 4);  // the second item
  ASSERT_TRUE(PumpUntil([] { return Saw(WM_COMMAND); }));
  EXPECT_EQ(Only({WM_COMMAND})[0].wParam, static_cast<WPARAM>(2028));
  // A zero lParam marks a command that came from a menu and not from a control.
  EXPECT_EQ(Only({WM_COMMAND})[0].lParam, 0);
  EXPECT_TRUE(PumpUntil([&] { return !FindPopup(&menu); }));
  EXPECT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
  EXPECT_TRUE(PumpUntil([&] { return host.Empty(); })) << "the removed icon stayed docked";
}

// The fixture icon file's images (tests/platform/fixtures/sizes.ico), as 0xAARRGGBB.
constexpr uint32_t kIconRed = 0xFFDC1E1E;    // 16 x 16
constexpr uint32_t kIconGreen = 0xFF1EC83C;  // 32 x 32

// The side picks which image of the icon is loaded, and so which colour. LR_SHARED leaves the icon
// with the system, so the tests do not destroy what they get.
HICON FixtureIcon(int side) {
  return static_cast<HICON>(
      LoadImageW(nullptr, MAKEINTRESOURCEW(107), IMAGE_ICON, side, side, LR_SHARED));
}

// A summary is enough to tell the images apart: the fixture's pictures are of one colour, so the
// first pixel and whether the others equal it identify them.
struct NativeIcon {
  long width;
  long height;
  bool oneColour;
  uint32_t colour;  // of the first pixel
};

// The images of a native window's _NET_WM_ICON: width, height and pixels, one after another.
std::vector<NativeIcon> NativeIcons(Display* x, Window native) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::vector<NativeIcon> icons;
  // The property is read but not deleted, as the tests ask for it repeatedly. A window without it
  // also gives Success, with format 0, so the loop below does not run and the list is empty.
  if (XGetWindowProperty(x, native, XInternAtom(x, "_NET_WM_ICON", False), 0, 1 << 20, False,
                         XA_CARDINAL, &type, &format, &count, &remaining, &data) != Success) {
    return icons;
  }
  const auto* values = reinterpret_cast<const unsigned long*>(data);  // format 32: one per long
  for (unsigned long at = 0; format == 32 && at + 2 <= count;) {
    const long width = static_cast<long>(values[at]);
    const long height = static_cast<long>(values[at + 1]);
    const unsigned long pixels = static_cast<unsigned long>(width * height);
    // Stops at a header whose pixels do not fit in what was read and keeps the images before it.
    // Images of 32 x 32 and 16 x 16 take 2 + 1024 + 2 + 256 = 1284 values, with the second header
    // at index 1026.
    if (width <= 0 || height <= 0 || at + 2 + pixels > count) break;
    NativeIcon icon{width, height, true, static_cast<uint32_t>(values[at + 2])};
    for (unsigned long i = 0; i < pixels; ++i) {
      icon.oneColour &= static_cast<uint32_t>(values[at + 2 + i]) == icon.colour;
    }
    icons.push_back(icon);
    at += 2 + pixels;
  }
  if (data) XFree(data);
  return icons;
}

TEST_F(GtkDisplay, TheWindowsIconsBecomeItsNativeIconList) {
  OpenWindow(60, 50, L"icon window");
  const Window native = AwaitNative("icon window");
  ASSERT_NE(native, 0u);
  ASSERT_TRUE(FixtureIcon(32) && FixtureIcon(16));
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(FixtureIcon(32)));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(FixtureIcon(16)));
  std::vector<NativeIcon> icons;
  // The two icons are set by separate messages, so the list may hold just one for a moment.
  ASSERT_TRUE(PumpUntil([&] { return (icons = NativeIcons(x_, native)).size() == 2; }));
  // The order in the property carries no promise, so the larger image is put first before the
  // checks.
  std::sort(icons.begin(), icons.end(),
            [](const NativeIcon& a, const NativeIcon& b) { return a.width > b.width; });
  EXPECT_EQ(icons[0].width, 32);
  EXPECT_EQ(icons[0].height, 32);
  EXPECT_TRUE(icons[0].oneColour);
  EXPECT_EQ(icons[0].colour, kIconGreen);
  EXPECT_EQ(icons[1].width, 16);
  EXPECT_EQ(icons[1].height, 16);
  EXPECT_TRUE(icons[1].oneColour);
  EXPECT_EQ(icons[1].colour, kIconRed);

  // Without icons the window goes back to having none of its own.
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, 0);
  // Clearing one icon must leave the other alone, which the width of 32 below confirms.
  ASSERT_TRUE(PumpUntil([&] { return NativeIcons(x_, native).size() == 1; }));
  EXPECT_EQ(NativeIcons(x_, native)[0].width, 32);
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, 0);
  EXPECT_TRUE(PumpUntil([&] { return NativeIcons(x_, native).empty(); }));
}

TEST_F(GtkDisplay, TheTrayIconShowsThePictureOfItsIcon) {
  OpenWindow(60, 50);
  platform_test::TrayHost host(x_);
  ASSERT_TRUE(host.Start());
  NOTIFYICONDATAW data{};
  data.cbSize = 976;
  data.hWnd = hwnd_;
  data.uFlags = NIF_MESSAGE | NIF_ICON;
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = FixtureIcon(32);
  ASSERT_NE(data.hIcon, nullptr);
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
  ASSERT_TRUE(PumpUntil([&] { return host.ServeDockRequests(); })) << "the icon never docked";
  const POINT point = host.IconPoint();
  const RECT spot{point.x, point.y, point.x + 2, point.y + 2};
  EXPECT_TRUE(PumpUntil([&] {
    const auto pixels = ScreenPixels(spot);
    // An empty capture would satisfy all_of, so the count of the 2 x 2 spot is checked first.
    // Screen pixels carry no alpha, hence the mask on the expected colour.
    return pixels.size() == 4 && std::all_of(pixels.begin(), pixels.end(), [](uint32_t pixel) {
             return pixel == (kIconGreen & 0xFFFFFF);
           });
  })) << "the docked icon does not show the icon's picture";
  EXPECT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
}

// A string property of an item exported on the bus, asked without blocking the loop that
// answers it; empty when there is none.
std::string BusProperty(GDBusConnection* bus, const char* owner, const std::string& path,
                        const char* interface, const char* name) {
  struct Answer {
    bool done = false;
    std::string value;
  } answer;
  // The item asked about is served by this thread's own loop, so a blocking call would wait for
  // itself. The answer lives on this stack frame and is filled in by the callback while the loop
  // runs.
  g_dbus_connection_call(
      bus, owner, path.c_str(), "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", interface, name), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, 5000,
      nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        auto* a = static_cast<Answer*>(data);
        // A failed call or one that timed out gives no reply, and the value stays empty.
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
        if (reply) {
          GVariant* value = nullptr;
          // A property comes wrapped in a variant. Unwrapping it gives a reference of its own, so
          // both value and reply are released.
          g_variant_get(reply, "(v)", &value);
          if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) {
            a->value = g_variant_get_string(value, nullptr);
          }
          g_variant_unref(value);
          g_variant_unref(reply);
        }
        // Set on failure too; otherwise the caller would go on waiting after the answer is already
        // known to be missing.
        a->done = true;
      },
      &answer);
  platform_test::PumpUntil([&] { return answer.done; });
  return answer.value;
}

TEST_F(GtkDisplay, AStatusNotifierItemNamesAPictureFileOfItsIcon) {
  platform_test::PrivateSessionBus bus;
  ASSERT_TRUE(bus.ok()) << "no private session bus";
  // The name is taken before the icon is added, because its presence is what makes the back end
  // choose a status notifier over XEmbed.
  ASSERT_TRUE(bus.Own("org.kde.StatusNotifierWatcher"));
  OpenWindow(60, 50);
  NOTIFYICONDATAW data{};
  data.cbSize = 976;
  data.hWnd = hwnd_;
  data.uFlags = NIF_MESSAGE | NIF_ICON;
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = FixtureIcon(32);
  ASSERT_NE(data.hIcon, nullptr);
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));

  // What a host reads of the item: the folder and the name of its picture.
  GDBusConnection* own = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  ASSERT_NE(own, nullptr);
  // Must match the name the back end gives its item: the window handle in decimal and then the
  // icon's id, here 0. A handle of 4660 gives launcher_tray_4660_0.
  const std::string id =
      "launcher_tray_" + std::to_string(reinterpret_cast<uintptr_t>(hwnd_)) + "_0";
  const std::string path = "/org/ayatana/NotificationItem/" + id;
  std::string folder;
  std::string name;
  // The item may not be on the bus yet when first asked for. BusProperty then returns an empty
  // string and the question is put again.
  ASSERT_TRUE(PumpUntil([&] {
    folder = BusProperty(bus.connection(), g_dbus_connection_get_unique_name(own), path,
                         "org.kde.StatusNotifierItem", "IconThemePath");
    name = BusProperty(bus.connection(), g_dbus_connection_get_unique_name(own), path,
                       "org.kde.StatusNotifierItem", "IconName");
    return !folder.empty() && !name.empty();
  })) << "the item never named its picture";
  g_object_unref(own);
  EXPECT_EQ(folder, platform::RuntimeFolder::Sub("icons"));
  // The item names its picture without the extension, as icon themes do, so .png is added to find
  // the file.
  const std::string file = folder + "/" + name + ".png";
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(file, bytes)) << file;
  platform::image::DecodedImage image;
  std::string error;
  ASSERT_TRUE(platform::image::ImageDecoder::Decode(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                    bytes.size(), &image, &error))
      << error;
  EXPECT_EQ(image.width, 32);
  EXPECT_EQ(image.height, 32);
  EXPECT_EQ(image.frames[0].PixelAt(16, 16), kIconGreen);

  EXPECT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
  // Checked without pumping, so the file must be gone by the time NIM_DELETE returns.
  EXPECT_FALSE(std::filesystem::exists(file)) << "the picture outlived its icon";
}

TEST_F(GtkDisplay, OneWaitServesTheQueueAndGtk) {
  OpenWindow(60, 50);
  constexpr UINT kFromThread = WM_USER + 7;
  constexpr UINT kFromGtk = WM_USER + 8;
  // A post from another thread ends the wait that also serves GTK.
  std::thread([hwnd = hwnd_] { PostMessageW(hwnd, kFromThread, 0, 0); }).detach();
  // No handles are passed, so WAIT_OBJECT_0 plus a count of 0 means input in the queue.
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 30000, QS_ALLINPUT, 0), WAIT_OBJECT_0);
  MSG msg{};
  ASSERT_TRUE(GetMessageW(&msg, hwnd_, 0, 0));
  EXPECT_EQ(msg.message, kFromThread);
  // A GLib source attached from another thread runs inside GetMessageW's wait, on this thread.
  static DWORD sourceThread = 0;
  static HWND target = nullptr;
  target = hwnd_;
  std::thread([] {
    // An idle source goes to the default main context and runs on whichever thread iterates it,
    // not on the one that added it.
    g_idle_add(
        +[](gpointer) -> gboolean {
          sourceThread = GetCurrentThreadId();
          PostMessageW(target, kFromGtk, 0, 0);
          return G_SOURCE_REMOVE;
        },
        nullptr);
    g_main_context_wakeup(nullptr);
  }).join();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool arrived = false;
  while (!arrived && std::chrono::steady_clock::now() < deadline) {
    // Short waits in a loop keep the deadline in force: if the source never runs, the test fails
    // after about 30 seconds instead of hanging.
    MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_ALLINPUT, 0);
    // The filter takes only the message that the GLib callback posts and leaves others in the
    // queue.
    arrived = PeekMessageW(&msg, hwnd_, kFromGtk, kFromGtk, PM_REMOVE) != FALSE;
  }
  ASSERT_TRUE(arrived);
  EXPECT_EQ(sourceThread, GetCurrentThreadId());
}

TEST_F(GtkDisplay, ATooltipShowsAsATooltipWithoutTakingTheFocus) {
  OpenWindow(100, 80, L"tooltip owner");
  const Window owner = AwaitNative("tooltip owner");
  ASSERT_NE(owner, 0u);
  InitCommonControls();
  const HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                   hwnd_, nullptr, nullptr, nullptr);
  ASSERT_NE(tip, nullptr);
  wchar_t text[] = L"native tip";
  TOOLINFOW tool{sizeof(TOOLINFOW), TTF_IDISHWND, hwnd_, 1,      RECT{0, 0, 50, 50},
                 nullptr,           text,         0,     nullptr};
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // Tracking shows the tip at once, without the pointer resting on the tool. The same structure is
  // passed again because its window and id say which tool is meant.
  SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  const Window native = AwaitNative("native tip");
  ASSERT_NE(native, 0u);

  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(x_, native, XInternAtom(x_, "_NET_WM_WINDOW_TYPE", False), 0, 8,
                               False, XA_ATOM, &type, &format, &count, &remaining, &data),
            Success);
  ASSERT_EQ(count, 1u);
  // Xlib hands out 32-bit properties as longs, which is the size of an Atom, so the data can be
  // read as an array of atoms.
  EXPECT_EQ(reinterpret_cast<Atom*>(data)[0],
            XInternAtom(x_, "_NET_WM_WINDOW_TYPE_TOOLTIP", False));
  XFree(data);
  EXPECT_NE(GetFocus(), tip);
  DestroyWindow(tip);
}

TEST_F(GtkDisplay, ARoundRegionCutsTheCornersOfThePixelsAndTheInput) {
  // Shaped before it is first shown, as a form is while it is created.
  hwnd_ = CreateWindowExW(0, TestClass(), L"round window", WS_POPUP, 100, 80, kWidth, kHeight,
                          nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd_, nullptr);
  // The native window may not exist in its final form yet, so the region has to be kept and
  // applied when the window is shown.
  ASSERT_NE(SetWindowRgn(hwnd_, RoundShape(kWidth, kHeight), TRUE), 0);
  ShowWindow(hwnd_, SW_SHOW);
  const Window native = AwaitNative("round window");
  ASSERT_NE(native, 0u);
  ASSERT_TRUE(PumpUntil(
      [&] { return ShapeIs(x_, native, EdgeMiddles(kWidth, kHeight), Corners(kWidth, kHeight)); }));

  // A click on a cut corner goes to what lies below; one inside reaches the window.
  Click(100 + 1, 80 + kHeight - 2);
  // The first click falls on client point (1, 148), in the cut bottom left corner, and this one on
  // (60, 70). Input keeps its order, so once this release is seen a press from the corner would
  // have been recorded already.
  Click(100 + 60, 80 + 70);
  ASSERT_TRUE(PumpUntil([] { return Saw(WM_LBUTTONUP); }));
  PumpUntil([] { return true; });
  const auto presses = Only({WM_LBUTTONDOWN, WM_NCLBUTTONDOWN});
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(presses[0].lParam), 60);
  EXPECT_EQ(GET_Y_LPARAM(presses[0].lParam), 70);
}

TEST_F(GtkDisplay, TheShapeFollowsEachNewRegionAndANullRegionRestoresTheRectangle) {
  OpenWindow(100, 80, L"reshaped window");
  const Window native = FindNative("reshaped window");
  ASSERT_NE(native, 0u);
  ASSERT_NE(SetWindowRgn(hwnd_, RoundShape(kWidth, kHeight), TRUE), 0);
  ASSERT_TRUE(PumpUntil(
      [&] { return ShapeIs(x_, native, EdgeMiddles(kWidth, kHeight), Corners(kWidth, kHeight)); }));

  // Resized, the window gets the shape of its new size, as forms do on WM_SIZE.
  constexpr int kWider = kWidth + 60;
  constexpr int kTaller = kHeight + 40;
  MoveWindow(hwnd_, 100, 80, kWider, kTaller, TRUE);
  // The region belongs to the size it was made for; after growing to 260 x 190 the window needs a
  // new one, or the old outline would cut off the added part.
  ASSERT_NE(SetWindowRgn(hwnd_, RoundShape(kWider, kTaller), TRUE), 0);
  EXPECT_TRUE(PumpUntil([&] {
    return ShapeIs(x_, native, EdgeMiddles(kWider, kTaller), Corners(kWider, kTaller));
  })) << "the shape did not follow the new size";

  // A region that does not start at the origin replaces the whole shape.
  ASSERT_NE(SetWindowRgn(hwnd_, CreateRectRgn(30, 20, 90, 60), FALSE), 0);
  EXPECT_TRUE(PumpUntil([&] {
    // The region spans columns 30 to 89 and rows 20 to 59, so 29 and 90 lie just outside. The
    // middle of the top edge was in the old shape and shows that the two were not merged.
    return ShapeIs(x_, native, {{30, 20}, {89, 59}}, {{29, 20}, {90, 59}, {kWider / 2, 0}});
  })) << "the new region did not replace the old one";

  ASSERT_NE(SetWindowRgn(hwnd_, nullptr, FALSE), 0);
  EXPECT_TRUE(PumpUntil([&] {
    // The corners alone would also pass with a shape as large as the window; the flag shows that
    // the shape was really removed.
    return !BoundingShaped(x_, native) && ShapeIs(x_, native, Corners(kWider, kTaller), {});
  })) << "the whole rectangle did not come back";
  EXPECT_TRUE(PumpUntil([&] { return ScreenShowsSurface(); }));
}

}  // namespace
