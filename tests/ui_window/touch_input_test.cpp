// Touch contacts and touch or pen pointers reach the control tree as their own events, one
// kind of input at a time, with the focus, the capture and the hover as the mouse has them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/windows.h"
#include "tests/ui_window/routed_window.h"
#include "ui/window/touch_input_functions.h"

namespace ui {
namespace {

constexpr WORD kPrimary = POINTER_MESSAGE_FLAG_PRIMARY;
constexpr UINT32 kPointerId = 7;

class TouchInputTest : public RoutedWindow {
 protected:
  // A contact at the client point, in the hundredths of a screen pixel that touch input uses.
  TOUCHINPUT Contact(DWORD flags, int x, int y, DWORD id = 1) const {
    POINT screen{x, y};
    ClientToScreen(hwnd(), &screen);
    TOUCHINPUT contact{};
    contact.x = screen.x * 100 + 37;
    contact.y = screen.y * 100 + 37;
    contact.dwID = id;
    contact.dwFlags = flags;
    return contact;
  }
  // Posts the contacts as one touch message and dispatches it; the message's handle.
  HTOUCHINPUT Touch(const std::vector<TOUCHINPUT>& contacts) {
    const HTOUCHINPUT handle = platform::PostTouchInput(hwnd(), contacts);
    PumpMessages();
    return handle;
  }
  static bool IsOpen(HTOUCHINPUT handle) {
    TOUCHINPUT contact{};
    return TouchInputFunctions::Get().getTouchInputInfo(handle, 1, &contact, sizeof(contact));
  }
  // Posts a pointer message at the client point and routes it; whether it was handled.
  bool Pointer(UINT msg, POINTER_INPUT_TYPE type, int x, int y, UINT32 pressure = 0,
               WORD flags = kPrimary) {
    POINT screen{x, y};
    ClientToScreen(hwnd(), &screen);
    EXPECT_TRUE(platform::PostPointerInput(hwnd(), msg, kPointerId, flags, type, screen, pressure));
    MSG posted{};
    EXPECT_TRUE(PeekMessageW(&posted, hwnd(), msg, msg, PM_REMOVE));
    bool handled = false;
    window_.RouteMessage(posted.message, posted.wParam, posted.lParam, handled);
    return handled;
  }
};

TEST_F(TouchInputTest, ATouchPressesMovesAndReleasesTheTouchedControl) {
  const HTOUCHINPUT down = Touch({Contact(TOUCHEVENTF_DOWN, 10, 10)});
  EXPECT_EQ(TakeTrace(), "A:2 A:36 A:27");
  EXPECT_EQ(a_->lastEvent.mousePoint.x, 10);
  EXPECT_EQ(a_->lastEvent.lParam, reinterpret_cast<LPARAM>(down));
  EXPECT_TRUE(window_.IsCaptured());
  EXPECT_EQ(GetCapture(), hwnd());
  EXPECT_FALSE(IsOpen(down)) << "the handle is closed once read";

  // The mouse waits while a touch holds a control.
  Post(WM_LBUTTONDOWN, 0, MAKELPARAM(150, 10));
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(150, 10));
  EXPECT_EQ(TakeTrace(), "");

  Touch({Contact(TOUCHEVENTF_MOVE, 150, 10)});
  EXPECT_EQ(TakeTrace(), "B:15 A:28") << "the touched control keeps the moves";
  EXPECT_EQ(a_->lastEvent.lParam, 0);
  Touch({Contact(TOUCHEVENTF_MOVE, 150, 10)});
  EXPECT_EQ(TakeTrace(), "") << "no move without moving";

  Touch({Contact(TOUCHEVENTF_UP, 160, 20)});
  EXPECT_EQ(TakeTrace(), "A:29");
  EXPECT_EQ(a_->lastEvent.mousePoint.x, 160);
  EXPECT_FALSE(window_.IsCaptured());
  Touch({Contact(TOUCHEVENTF_UP, 160, 20)});
  EXPECT_EQ(TakeTrace(), "") << "released once";

  // A touch waits while the mouse holds a control.
  Post(WM_LBUTTONDOWN, 0, MAKELPARAM(150, 10));
  TakeTrace();
  Touch({Contact(TOUCHEVENTF_DOWN, 10, 10)});
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(TouchInputTest, OnlyAFirstContactWithAnIdCountsAndEveryHandleIsClosed) {
  struct Case {
    const char* what;
    std::vector<TOUCHINPUT> contacts;
    const char* trace;
  };
  const Case cases[] = {
      {"first of two",
       {Contact(TOUCHEVENTF_DOWN, 150, 10), Contact(TOUCHEVENTF_DOWN, 10, 10, 2)},
       "B:2 B:36 B:27"},
      {"id 0", {Contact(TOUCHEVENTF_DOWN, 10, 10, 0)}, ""},
      {"no contact", {}, ""},
      {"down wins over up", {Contact(TOUCHEVENTF_DOWN | TOUCHEVENTF_UP, 10, 10)}, "A:2 A:36 A:27"},
  };
  for (const Case& c : cases) {
    const HTOUCHINPUT handle = Touch(c.contacts);
    ASSERT_NE(handle, nullptr) << c.what;
    EXPECT_EQ(TakeTrace(), c.trace) << c.what;
    EXPECT_FALSE(IsOpen(handle)) << c.what;
    Touch({Contact(TOUCHEVENTF_UP, 0, 0)});
    window_.SetFocusControl(nullptr);
    TakeTrace();
  }
}

TEST_F(TouchInputTest, PrimaryTouchAndPenPointersPressOthersAreLeftAlone) {
  struct Case {
    const char* what;
    POINTER_INPUT_TYPE type;
    WORD flags;
    bool handled;
    const char* trace;
  };
  const Case cases[] = {
      {"pen", PT_PEN, kPrimary, true, "A:2 A:36 A:32"},
      {"touch", PT_TOUCH, kPrimary, true, "A:2 A:36 A:32"},
      {"secondary pen", PT_PEN, 0, true, ""},    // swallowed
      {"mouse", PT_MOUSE, kPrimary, false, ""},  // left to the default processing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pointer(WM_POINTERDOWN, c.type, 10, 10, 256, c.flags), c.handled) << c.what;
    EXPECT_EQ(TakeTrace(), c.trace) << c.what;
    Pointer(WM_POINTERUP, PT_PEN, 10, 10);
    window_.SetFocusControl(nullptr);
    TakeTrace();
  }
  bool handled = true;
  window_.RouteMessage(WM_POINTERDOWN, MAKEWPARAM(999, kPrimary), 0, handled);
  EXPECT_FALSE(handled) << "a pointer the system cannot describe";
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(TouchInputTest, APenCarriesItsPressureFromDownThroughUpdatesToUp) {
  EXPECT_TRUE(Pointer(WM_POINTERDOWN, PT_PEN, 10, 10, 512));
  EXPECT_EQ(TakeTrace(), "A:2 A:36 A:32");
  EXPECT_FLOAT_EQ(a_->lastEvent.pressure, 0.5f);
  EXPECT_EQ(a_->lastEvent.wParam, 0u);
  EXPECT_TRUE(window_.IsCaptured());

  // The mouse waits while a pointer holds a control.
  Post(WM_LBUTTONDOWN, 0, MAKELPARAM(150, 10));
  EXPECT_EQ(TakeTrace(), "");

  EXPECT_TRUE(Pointer(WM_POINTERUPDATE, PT_PEN, 150, 10, 1024));
  EXPECT_EQ(TakeTrace(), "B:15 A:33");
  EXPECT_FLOAT_EQ(a_->lastEvent.pressure, 1.0f);
  EXPECT_EQ(a_->lastEvent.mousePoint.x, 150);
  EXPECT_EQ(window_.GetLastMousePos().x, 150);

  // A control that does not take pointer messages still gets the events, but the message
  // goes on to the default processing.
  a_->SetReceivePointerMsg(false);
  EXPECT_FALSE(Pointer(WM_POINTERUPDATE, PT_PEN, 160, 10, 1));
  EXPECT_EQ(TakeTrace(), "A:33");
  EXPECT_FALSE(Pointer(WM_POINTERCAPTURECHANGED, PT_PEN, 160, 10));
  EXPECT_EQ(TakeTrace(), "A:34");
  EXPECT_FALSE(window_.IsCaptured());

  // Without a pointer control, updates only move the mouse position and an up sends nothing.
  EXPECT_FALSE(Pointer(WM_POINTERUPDATE, PT_PEN, 30, 40));
  EXPECT_FALSE(Pointer(WM_POINTERLEAVE, PT_PEN, 30, 40));
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_EQ(window_.GetLastMousePos().y, 40);

  // A pointer waits while the mouse or a touch holds a control.
  Post(WM_LBUTTONDOWN, 0, MAKELPARAM(150, 10));
  TakeTrace();
  EXPECT_TRUE(Pointer(WM_POINTERDOWN, PT_PEN, 10, 10));
  EXPECT_TRUE(Pointer(WM_POINTERUPDATE, PT_PEN, 20, 10));
  EXPECT_EQ(TakeTrace(), "");
}

}  // namespace
}  // namespace ui
