// Message routing of a framework window: posted input reaches the control tree as events in
// order, with focus, tab order, hover and leave, filters and the reflected messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/routed_window.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/window/event_args.h"
#include "ui/window/ui_message_filter.h"
#include "ui/window/window.h"

namespace ui {
namespace {

// A filter that claims one message with a fixed result and counts what it was asked.
class ClaimingFilter : public IUIMessageFilter {
 public:
  ClaimingFilter(UINT claimed, LRESULT result) : claimed_(claimed), result_(result) {}
  LRESULT MessageHandler(UINT msg, WPARAM, LPARAM, bool& handled) override {
    // Counts before answering, so a count of 0 proves that the window never offered the message to
    // this filter.
    if (msg == claimed_) ++asked;
    // The flag is written on every call, so a message that isn't claimed goes on to the next
    // filter and the window.
    handled = msg == claimed_;
    return handled ? result_ : 0;
  }
  int asked = 0;

 private:
  UINT claimed_;
  LRESULT result_;
};

// A trace entry is the control's name and the number of the event it received, and the order of
// the entries is part of each expectation. The point at x 10 lies on A and the one at x 150 on B.
TEST_F(RoutedWindow, MouseInputArrivesInOrderWithFocusAndCapture) {
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(150, 10));
  // Crossing from A to B gives A its leave event (16) before B gets its enter event (15) and the
  // move (14).
  EXPECT_EQ(TakeTrace(), "A:15 A:14 A:16 B:15 B:14");
  EXPECT_EQ(window_.GetHoverControl(), b_);

  Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 20));
  // The focus events 2 and 36 come before the press itself (18), so a control already has the
  // focus when it handles the press.
  EXPECT_EQ(TakeTrace(), "B:2 B:36 B:18");
  EXPECT_EQ(window_.GetFocusControl(), b_);
  EXPECT_EQ(window_.GetEventClickControl(), b_);
  EXPECT_TRUE(window_.IsCaptured());
  EXPECT_EQ(GetCapture(), hwnd());

  // While pressed, moves go to the pressed control even over another one.
  Post(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 20));
  // Hovering and moving are separate: B hears the leave and A the enter, but the move (14) still
  // goes to B, which holds the press.
  EXPECT_EQ(TakeTrace(), "B:16 A:15 B:14");
  Post(WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_EQ(TakeTrace(), "B:19");
  EXPECT_EQ(window_.GetEventClickControl(), nullptr);
  EXPECT_FALSE(window_.IsCaptured());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(b_->GetState(), kControlStateNormal) << "released outside: no click";

  // A double click presses without moving the focus.
  Post(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 20));
  // A gets just the double click event, with no focus events before it, and B keeps the focus.
  EXPECT_EQ(TakeTrace(), "A:0");
  EXPECT_EQ(window_.GetFocusControl(), b_);
}

TEST_F(RoutedWindow, RightClickThenContextMenuGoesToThePressedControlOnce) {
  a_->SetContextMenuUsed(true);
  Post(WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
  Post(WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(TakeTrace(), "A:2 A:36 A:20 A:21");
  // Unlike a left release, the right release keeps the pressed control, because the WM_CONTEXTMENU
  // that follows needs it as its target.
  EXPECT_EQ(window_.GetEventClickControl(), a_);
  POINT screen{30, 40};
  // WM_CONTEXTMENU carries screen coordinates. The event must hold them converted back to the
  // client point 30,40.
  ClientToScreen(hwnd(), &screen);
  Post(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd()), MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(TakeTrace(), "A:1 A:23");
  EXPECT_EQ(a_->lastEvent.mousePoint.x, 30);
  EXPECT_EQ(a_->lastEvent.mousePoint.y, 40);
  EXPECT_EQ(window_.GetEventClickControl(), nullptr);
  // The first menu message has cleared the pressed control, so a second one finds no target and
  // sends no event.
  Post(WM_CONTEXTMENU, 0, MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(RoutedWindow, TheWheelCarriesTheSignedDeltaToTheControlUnderTheCursor) {
  POINT screen{150, 50};
  ClientToScreen(hwnd(), &screen);
  // The delta sits in the high word as 0xFF88. Read without its sign it would be 65416 instead of
  // -120. The position is in screen coordinates, unlike that of the button and move messages.
  Post(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(TakeTrace(), "B:24");
  EXPECT_EQ(static_cast<intptr_t>(b_->lastEvent.wParam), -120);
  EXPECT_EQ(b_->lastEvent.mousePoint.x, 150);
}

TEST_F(RoutedWindow, KeysGoToTheFocusControlAndTheKeyUpToWhereTheKeyWentDown) {
  Post(WM_KEYDOWN, 'X', 0);
  EXPECT_EQ(TakeTrace(), "") << "no focus control, no key event";
  window_.SetFocusControl(a_);
  // Drops the focus events, so that the trace below starts with the key.
  TakeTrace();
  Post(WM_KEYDOWN, 'X', 0);
  Post(WM_CHAR, 'x', 0);
  Post(WM_IME_STARTCOMPOSITION, 0, 0);
  // The focus moves while the key is still down. The key up (9) must go to A all the same, so that
  // A sees both ends of the key press and B isn't sent a release without a press.
  window_.SetFocusControl(b_);
  Post(WM_KEYUP, 'X', 0);
  EXPECT_EQ(TakeTrace(), "A:8 A:10 A:48 A:3 A:37 B:2 B:36 A:9");
  EXPECT_EQ(a_->lastEvent.keyChar, 'X');
}

TEST_F(RoutedWindow, FocusGoesOnlyToVisibleEnabledControlsOfThisWindow) {
  window_.SetFocusControl(a_);
  EXPECT_EQ(TakeTrace(), "A:2 A:36");
  EXPECT_TRUE(a_->IsFocused());
  EXPECT_EQ(GetFocus(), hwnd());

  b_->SetEnabled(false);
  window_.SetFocusControl(b_);
  EXPECT_EQ(TakeTrace(), "A:3 A:37") << "the old focus is lost, the disabled one gets none";
  EXPECT_EQ(window_.GetFocusControl(), nullptr);
  EXPECT_FALSE(a_->IsFocused());

  // This probe is never added to the window's tree, so the window must refuse it the focus.
  Probe stranger("S", &trace_);
  window_.SetFocusControl(&stranger);
  EXPECT_EQ(window_.GetFocusControl(), nullptr);

  // SetNoFocus makes the control's own SetFocus request do nothing, although A is visible and
  // enabled.
  a_->SetNoFocus();
  a_->SetFocus();
  EXPECT_EQ(window_.GetFocusControl(), nullptr);
  b_->SetEnabled(true);
  b_->SetFocus();
  EXPECT_EQ(window_.GetFocusControl(), b_);
  TakeTrace();
  // Hiding the focus control is enough to take the focus from it, and it still gets both of its
  // focus loss events.
  b_->SetVisible(false);
  EXPECT_EQ(TakeTrace(), "B:3 B:37");
  EXPECT_EQ(window_.GetFocusControl(), nullptr);
}

TEST_F(RoutedWindow, TabWalksTheVisibleEnabledTabStopsBothWaysAndWraps) {
  auto nested = std::make_unique<ProbeBox>();
  nested->SetPos(RECT{0, 0, 10, 10});
  // Add takes over the ownership and returns a plain pointer, which stays usable as long as the
  // tree holds the control.
  Probe* e = nested->Add(std::make_unique<Probe>("E", &trace_), RECT{0, 0, 10, 10});
  Probe* hidden = root_->Add(std::make_unique<Probe>("H", &trace_), RECT{0, 0, 1, 1});
  root_->Add(std::move(nested), RECT{0, 0, 10, 10});
  hidden->SetVisible(false);
  b_->SetEnabled(false);
  // A forward tab does nothing but invalidate while an arrangement is pending, so the walk below
  // needs the flag cleared.
  window_.SetArrangePending(false);  // as after the paint that follows these changes
  window_.SetFocusControl(a_);

  // Presses Tab the given number of times and notes the focus after each press. A question mark
  // stands for any control other than A and E, so a stop at a skipped control shows up in the
  // comparison. Shift is released at the end, so it doesn't turn later walks around.
  const auto focusNames = [&](int presses, bool shift) {
    std::string names;
    if (shift) Key(WM_KEYDOWN, VK_SHIFT);
    for (int i = 0; i < presses; ++i) {
      Key(WM_KEYDOWN, VK_TAB);
      Control* focus = window_.GetFocusControl();
      names += focus == a_ ? "A" : focus == e ? "E" : "?";
    }
    if (shift) Key(WM_KEYUP, VK_SHIFT);
    return names;
  };
  // The stops are A and E; B is disabled and H hidden. From A three steps give E, A by wrapping,
  // and E. The backward walk then starts from E and gives A, E, A.
  EXPECT_EQ(focusNames(3, false), "EAE");
  EXPECT_EQ(focusNames(3, true), "AEA");
  trace_.clear();
  Key(WM_KEYDOWN, VK_TAB);
  EXPECT_EQ(TakeTrace(), "A:3 A:37 E:2 E:36") << "tab itself sends no key event";
}

TEST_F(RoutedWindow, WithoutAFocusControlEitherDirectionTakesTheFirstTabStop) {
  for (const bool forward : {true, false}) {
    SCOPED_TRACE(forward ? "forward" : "backward");
    // Both rounds must start without a focus. Backward also takes the first stop here, not the
    // last.
    window_.SetFocusControl(nullptr);
    window_.FocusNextTabControl(forward);
    EXPECT_EQ(window_.GetFocusControl(), a_);
  }
}

TEST_F(RoutedWindow, TabBeforeTheFirstArrangementOnlyInvalidates) {
  window_.SetFocusControl(a_);
  // Empties the update area first, so that the rectangle found below can come only from the tab
  // call.
  window_.Validate();
  window_.SetArrangePending(true);
  window_.FocusNextTabControl(true);
  EXPECT_EQ(window_.GetFocusControl(), a_);
  EXPECT_TRUE(SameRect(window_.UpdateRect(), RECT{0, 0, 200, 100}));
  // Going back from A, the first stop, wraps to B, the last one.
  window_.FocusNextTabControl(false);
  EXPECT_EQ(window_.GetFocusControl(), b_) << "backward is not held back";
}

TEST_F(RoutedWindow, FiltersClaimMessagesExceptMouseMoves) {
  ClaimingFilter moves(WM_MOUSEMOVE, 5);
  ClaimingFilter presses(WM_LBUTTONDOWN, 7);
  ClaimingFilter later(WM_LBUTTONDOWN, 9);
  window_.AddMessageFilter(&moves);
  window_.AddMessageFilter(&presses);
  window_.AddMessageFilter(&later);
  // The filter claims the move with 5, yet the sender gets 0 and A still receives its events: for
  // mouse moves the filter's claim is ignored.
  EXPECT_EQ(SendMessageW(hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10)), 0);
  EXPECT_EQ(TakeTrace(), "A:15 A:14");
  // The first filter that claims the press decides: its 7 is returned, no control hears of the
  // press, and the filter added after it isn't asked.
  EXPECT_EQ(SendMessageW(hwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10)), 7);
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_EQ(later.asked, 0);
  // The window keeps plain pointers to the filters and outlives these local objects, so they must
  // be removed before the test ends.
  window_.RemoveMessageFilter(&moves);
  window_.RemoveMessageFilter(&presses);
  window_.RemoveMessageFilter(&later);
}

// A window that answers the reflected messages with a value of its own.
class ReflectingChild : public PlainWindow {
 public:
  std::wstring GetWindowClassName() const override { return L"FrameworkTestChild"; }
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    // Reflected messages are the original number plus 0x2000, which keeps them below WM_APP. The
    // 42 differs from the results of the other rows, so it shows that the answer came from the
    // child.
    if (msg >= 0x2000 && msg < WM_APP) {
      reflected = msg;
      return 42;
    }
    return PlainWindow::HandleMessage(msg, wParam, lParam);
  }
  UINT reflected = 0;
};

TEST_F(RoutedWindow, MessagesOfTheWindowItselfAnswerAsTheirTableSays) {
  ReflectingChild child;
  ASSERT_TRUE(child.CreateAt(RECT{0, 0, 10, 10}));
  // WM_NOTIFY names its sender inside this header, while WM_COMMAND and WM_CTLCOLOREDIT carry the
  // child's handle in lParam itself.
  NMHDR header{child.GetHWND(), 1, 0};
  const auto childParam = reinterpret_cast<LPARAM>(child.GetHWND());
  struct Case {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    bool handled;
    LRESULT result;
    UINT reflected;
  };
  // The result and the handled flag are independent: a reflected WM_NOTIFY returns the child's 42
  // but stays unhandled, while a WM_NOTIFY without a header is handled with 0. A WM_COMMAND
  // without a child window is not reflected at all.
  const Case cases[] = {
      {WM_ERASEBKGND, 0, 0, true, 1, 0},
      {WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header), false, 42, WM_NOTIFY + 0x2000},
      {WM_NOTIFY, 0, 0, true, 0, 0},
      {WM_COMMAND, 0, childParam, true, 42, WM_COMMAND + 0x2000},
      {WM_CTLCOLOREDIT, 0, childParam, true, 42, WM_CTLCOLOREDIT + 0x2000},
      {WM_COMMAND, 0, 0, false, 0, 0},
      {WM_SETCURSOR, 0, MAKELPARAM(HTCAPTION, 0), false, 0, 0},
      {WM_POINTERDOWN, MAKEWPARAM(1, 0), 0, true, 0, 0},        // a secondary pointer
      {WM_POINTERDOWN, MAKEWPARAM(1, 0x2000), 0, false, 0, 0},  // an unknown pointer
      {WM_TOUCH, 1, 0, false, 0, 0},
      {WM_USER + 5, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    child.reflected = 0;
    // Starts as the opposite of the expected value, so a route that leaves the flag untouched
    // fails.
    bool handled = !c.handled;
    EXPECT_EQ(window_.RouteMessage(c.msg, c.wParam, c.lParam, handled), c.result) << c.msg;
    EXPECT_EQ(handled, c.handled) << c.msg;
    EXPECT_EQ(child.reflected, c.reflected) << c.msg;
  }
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(RoutedWindow, SetCursorAsksTheControlUnderTheCursorUnlessOneIsPressed) {
  // Makes B the control under the cursor; the cursor query (40) then goes to it.
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(150, 10));
  TakeTrace();
  bool handled = false;
  window_.RouteMessage(WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, 0), handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(TakeTrace(), "B:40");
  Post(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
  TakeTrace();
  // While A is pressed the message is still handled, but no control is asked, so the cursor can't
  // change in the middle of a press.
  window_.RouteMessage(WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, 0), handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(RoutedWindow, LosingTheNativeFocusReleasesOnlyControlsThatAskForIt) {
  Post(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
  // Without the opt-in below, a press and its capture survive the loss of the native focus.
  SendMessageW(hwnd(), WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(window_.GetEventClickControl(), a_);
  EXPECT_TRUE(window_.IsCaptured());
  TakeTrace();
  a_->SetReleaseOnFocusLoss();
  // A gets the same event as for a button release (19), and the window reads lParam as a mouse
  // position, which becomes its last known one.
  SendMessageW(hwnd(), WM_KILLFOCUS, 0, MAKELPARAM(3, 4));
  EXPECT_EQ(TakeTrace(), "A:19");
  EXPECT_EQ(window_.GetEventClickControl(), nullptr);
  EXPECT_FALSE(window_.IsCaptured());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(window_.GetLastMousePos().x, 3);
}

TEST_F(RoutedWindow, CloseLeavesThePressedAndHoverControlsAndDropsTheFocus) {
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(150, 10));
  Post(WM_LBUTTONDOWN, 0, MAKELPARAM(150, 10));
  TakeTrace();
  bool handled = true;
  // Routed directly, so the native close isn't carried out and the window can still be examined.
  // The flag must come back false, which leaves the closing to the default handling.
  window_.RouteMessage(WM_CLOSE, 0, 0, handled);
  EXPECT_FALSE(handled);
  // The order is fixed: leave (16), release (19), then the two focus loss events.
  EXPECT_EQ(TakeTrace(), "B:16 B:19 B:3 B:37");
  EXPECT_EQ(window_.GetFocusControl(), nullptr);
  EXPECT_EQ(window_.GetHoverControl(), b_) << "the references stay";
  EXPECT_EQ(window_.GetEventClickControl(), b_);
}

TEST_F(RoutedWindow, ResizingTellsTheFocusControlAndRearrangesTheTree) {
  window_.SetFocusControl(a_);
  TakeTrace();
  SetWindowPos(hwnd(), nullptr, 0, 0, 260, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(TakeTrace(), "A:38");
  // The event passes on the lParam of WM_SIZE, whose high word is the new client height.
  EXPECT_EQ(HIWORD(a_->lastEvent.lParam), 120);
  EXPECT_TRUE(window_.IsArrangePending());
}

TEST_F(RoutedWindow, ControlsDeletedByTheEventsOfTheWindowAreNotReferencedAfterwards) {
  // The control the mouse enters removes itself: it must not become the hover control.
  a_->GetCodeEventHandlers()[kEventMouseEnter].push_back([this](EventArgs*) {
    // A is gone from here on, so the rest of the test uses only B and the new control.
    root_->Discard(a_);
    return true;
  });
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(window_.GetHoverControl(), nullptr);
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(150, 10));
  EXPECT_EQ(window_.GetHoverControl(), b_);
  TakeTrace();

  // The old focus control's kill-focus handler removes the one that was to take the focus.
  Probe* c = root_->Add(std::make_unique<Probe>("C", &trace_), RECT{0, 50, 10, 60});
  window_.SetFocusControl(b_);
  b_->GetCodeEventHandlers()[kEventKillFocus].push_back([this, c](EventArgs*) {
    root_->Discard(c);
    return true;
  });
  window_.SetFocusControl(c);
  EXPECT_EQ(window_.GetFocusControl(), nullptr);
  // C never appears in the trace: it was removed between B's loss of focus and its own gain, so
  // the window must look again whether the target still exists before it sends the focus events.
  EXPECT_EQ(TakeTrace(), "B:2 B:36 B:3 B:37");
}

TEST_F(RoutedWindow, WithoutARootNoMouseEventIsProducedAndNothingBreaks) {
  PlainWindow bare;
  ASSERT_TRUE(bare.CreateAt(RECT{0, 0, 50, 50}));
  for (UINT msg : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEHOVER, WM_KEYDOWN}) {
    // Starts true, so the false expected below must have been written by the route.
    bool handled = true;
    bare.RouteMessage(msg, 0, MAKELPARAM(5, 5), handled);
    EXPECT_FALSE(handled) << msg;
  }
  EXPECT_EQ(bare.FindControlAt(POINT{5, 5}), nullptr);
  bare.FocusNextTabControl(false);
  EXPECT_EQ(bare.GetFocusControl(), nullptr);
}

TEST_F(RoutedWindow, ARestingMouseHoversAndMovingToAnotherWindowLeaves) {
  a_->recordHover = true;
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(TakeTrace(), "A:15 A:14");
  // The hover comes from the system after the mouse has rested for a while, so the test waits for
  // it instead of expecting it at once.
  ASSERT_TRUE(PumpUntil([&] { return !trace_.empty(); }));
  EXPECT_EQ(TakeTrace(), "A:17");
  EXPECT_EQ(a_->lastEvent.mousePoint.x, 10);

  // After the hover a move asks for tracking again; when the pointer then moves on to another
  // window the tracked one hears of the leave and the hover control gets its leave event.
  a_->recordHover = false;
  PlainWindow other;
  ASSERT_TRUE(other.CreateAt(RECT{400, 400, 450, 450}));
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(12, 12));
  PostMessageW(other.GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  // Two entries are awaited: A's own move, then the leave, which arrives by a message of its own
  // some time after the move to the other window.
  ASSERT_TRUE(PumpUntil([&] { return trace_.size() >= 2; }));
  EXPECT_EQ(TakeTrace(), "A:14 A:16");
  EXPECT_EQ(window_.GetHoverControl(), nullptr);

  // Coming back enters again and hovers again.
  a_->recordHover = true;
  Post(WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
  ASSERT_TRUE(PumpUntil([&] { return trace_.size() >= 3; }));
  EXPECT_EQ(TakeTrace(), "A:15 A:14 A:17");
}

}  // namespace
}  // namespace ui
