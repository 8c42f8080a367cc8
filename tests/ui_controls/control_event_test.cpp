/*
 * Sends events to controls and watches how far they get. An event passes the code and skin handler
 * lists, whose answers decide whether the control's own handling runs; what that handling does not
 * take goes on to the parent box. Probe records at the second stage and ProbeBox at the third. The
 * later tests use a real window to check which position changes raise a resize event and which
 * area they repaint.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui_controls/traced_handlers.h"
#include "tests/ui_window/plain_window.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"

namespace ui {
namespace {

// A control that records what reaches its own handling and its clicks.
class Probe : public Control {
 public:
  // Records first and then runs the real handling, so states and clicks still change. An event
  // stopped by a handler leaves no entry here.
  void HandleMessage(EventArgs& event) override {
    handled.push_back(event.type);
    Control::HandleMessage(event);
  }
  // Counts instead of running the control's own activation.
  void Activate() override { ++clicks; }
  std::vector<int> handled;
  int clicks = 0;
};

// A box that records the events its children pass on to it, with their senders.
class ProbeBox : public Box {
 public:
  // Does not call the base class, so a passed-on event ends here and is recorded once.
  void HandleMessage(EventArgs& event) override { received.push_back({event.type, event.sender}); }
  std::vector<std::pair<int, Control*>> received;
};

TEST(ControlDispatch, HandlerListsRunInOrderAndTheLastOneInvokedDecides) {
  struct Case {
    Answer code, codeAll, skin, skinAll;
    const char* trace;
    bool handled;
  };
  // The lists run as code click, code all, skin click, skin all, and the trace has one letter per
  // handler invoked. A false answer from the code side skips the skin's click handlers but not its
  // all-handlers. In the row "cCS", c and C answer false, s is skipped, and S answers true, so the
  // control still handles the event. With no handlers it does so too.
  const Case cases[] = {
      {kNone, kNone, kNone, kNone, "", true},
      {kTrue, kTrue, kTrue, kTrue, "cCsS", true},
      {kFalse, kNone, kTrue, kNone, "c", false},
      {kFalse, kNone, kNone, kTrue, "cS", true},  // the all-handlers of the skin still run
      {kFalse, kTrue, kTrue, kNone, "cCs", true},
      {kFalse, kFalse, kTrue, kTrue, "cCS", true},
      {kTrue, kTrue, kFalse, kNone, "cCs", false},
      {kTrue, kTrue, kFalse, kTrue, "cCsS", true},
      {kNone, kNone, kTrue, kFalse, "sS", false},
  };
  for (const Case& c : cases) {
    Probe probe;
    std::string trace;
    AddHandler(probe.GetCodeEventHandlers(), kEventClick, c.code, trace, "c");
    AddHandler(probe.GetCodeEventHandlers(), kEventAll, c.codeAll, trace, "C");
    AddHandler(probe.GetSkinEventHandlers(), kEventClick, c.skin, trace, "s");
    AddHandler(probe.GetSkinEventHandlers(), kEventAll, c.skinAll, trace, "S");
    probe.SendEvent(kEventClick);
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(probe.handled.size(), c.handled ? 1u : 0u) << trace;
  }
}

// The handler owns the control here; nothing else deletes it. After the delete, neither the next
// handler of the same list nor the skin list may run, as both lived inside the control.
TEST(ControlDispatch, AHandlerThatDeletesItsControlEndsTheDelivery) {
  auto* probe = new Probe;
  int later = 0;
  probe->GetCodeEventHandlers()[kEventClick].push_back([probe](EventArgs*) {
    delete probe;
    return true;
  });
  // The count doubles as the answer: any number but 0 converts to true.
  probe->GetCodeEventHandlers()[kEventClick].push_back([&later](EventArgs*) { return ++later; });
  probe->GetSkinEventHandlers()[kEventClick].push_back([&later](EventArgs*) { return ++later; });
  probe->SendEvent(kEventClick);  // sanitizers catch any touch of the deleted control
  EXPECT_EQ(later, 0);
}

TEST(ControlDispatch, InternalAndBubbledEventsSkipTheHandlers) {
  Probe probe;
  Control other;
  int calls = 0;
  probe.GetCodeEventHandlers()[kEventAll].push_back([&calls](EventArgs*) { return ++calls; });
  for (int type : {kEventInternalDoubleClick, kEventFocusLost}) probe.SendEvent(type);
  EventArgs bubbled;
  bubbled.type = kEventClick;
  // A sender other than the probe itself marks the event as bubbled up from another control.
  bubbled.sender = &other;
  probe.DispatchEvent(bubbled);
  EXPECT_EQ(calls, 0);
  // The events did arrive, in order; only the handlers were left out. The last entry is the
  // bubbled click.
  EXPECT_EQ(probe.handled, (std::vector<int>{kEventInternalDoubleClick, kEventFocusLost, 41}));
}

struct Nested {
  // The box is a member before the child, so the child is destroyed while its parent still exists.
  Nested() { child.SetWindow(nullptr, &box, false); }
  ProbeBox box;
  Probe child;
};

TEST(ControlDefaultHandling, WhatTheControlDoesNotTakeGoesToItsBox) {
  struct Case {
    const wchar_t* attribute;
    const wchar_t* value;
    int type;
    bool passedOn;
  };
  // Turning the mouse off sends key presses to the box as well. A disabled control swallows the
  // focus event but passes a menu request on, and entering is passed on even when the mouse is
  // enabled.
  const Case cases[] = {
      {L"mouse", L"false", kEventMouseButtonDown, true},
      {L"mouse", L"true", kEventMouseButtonDown, false},
      {L"mouse", L"false", kEventKeyDown, true},
      {L"enabled", L"false", kEventFocusGained, false},
      {L"enabled", L"false", kEventContextMenuRequest, true},
      {L"menu", L"false", kEventContextMenuRequest, true},
      {L"receivepointer", L"false", kEventPointerDown, true},
      {L"receivepointer", L"true", kEventPointerDown, false},
      {L"mouse", L"true", kEventMouseEnter, true},
  };
  for (const Case& c : cases) {
    Nested nested;
    nested.child.SetAttribute(c.attribute, c.value);
    nested.child.SendEvent(c.type);
    // Stops the test on a mismatch, because the check below indexes the first entry.
    ASSERT_EQ(nested.box.received.size(), c.passedOn ? 1u : 0u) << c.attribute << " " << c.type;
    if (c.passedOn) {
      // The sender stays the child, so the box can tell where the event came from.
      EXPECT_EQ(nested.box.received[0].second, &nested.child);
    }
  }
}

TEST(ControlDefaultHandling, AContextMenuRequestBecomesAMenuEventWhenTheMenuIsUsed) {
  Nested nested;
  nested.child.SetAttribute(L"menu", L"true");
  int menus = 0;
  nested.child.GetCodeEventHandlers()[kEventMouseMenu].push_back([&menus](EventArgs* event) {
    // Adds 100 for a wrong parameter, so a total of 1 proves one event that carried the 7 along.
    menus += event->wParam == 7 ? 1 : 100;
    return true;
  });
  nested.child.SendEvent(kEventContextMenuRequest, 7);
  EXPECT_EQ(menus, 1);
}

TEST(ControlDefaultHandling, FocusMovesTheStateOfEnabledControlsOnly) {
  Probe enabled;
  enabled.SendEvent(kEventFocusGained);
  EXPECT_TRUE(enabled.IsFocused());
  EXPECT_EQ(enabled.GetState(), kControlStateHot);
  // Focus shows the hot look at full strength at once, with no fade in between.
  EXPECT_EQ(enabled.GetHotAlpha(), 255);
  enabled.SendEvent(kEventFocusLost);
  EXPECT_FALSE(enabled.IsFocused());
  EXPECT_EQ(enabled.GetState(), kControlStateNormal);

  Probe disabled;
  disabled.SetEnabled(false);
  disabled.SendEvent(kEventFocusGained);
  EXPECT_FALSE(disabled.IsFocused());
  EXPECT_EQ(disabled.GetState(), kControlStateDisabled);
}

TEST(ControlDefaultHandling, PressAndReleaseClickOnlyInside) {
  struct Case {
    int down;
    int up;
    POINT release;
    int clicks;
    ControlState state;
  };
  // The control covers 10 to 20 on both axes, so a release at x = 50 is outside: no click, and the
  // state returns to normal. A pointer release clicks but leaves the state normal, unlike the
  // mouse. A double click counts as a press, while a mere move before the release does not.
  const Case cases[] = {
      {kEventMouseButtonDown, kEventMouseButtonUp, {15, 15}, 1, kControlStateHot},
      {kEventMouseButtonDown, kEventMouseButtonUp, {50, 15}, 0, kControlStateNormal},
      {kEventPointerDown, kEventPointerUp, {15, 15}, 1, kControlStateNormal},
      {kEventInternalDoubleClick, kEventMouseButtonUp, {15, 15}, 1, kControlStateHot},
      {kEventMouseMove, kEventMouseButtonUp, {15, 15}, 0, kControlStateNormal},
  };
  for (const Case& c : cases) {
    Probe probe;
    probe.SetPos(RECT{10, 10, 20, 20});
    probe.SendEvent(c.down, 0, 0, 0, POINT{15, 15});
    probe.SendEvent(c.up, 0, 0, 0, c.release);
    EXPECT_EQ(probe.clicks, c.clicks) << c.down << " " << c.release.x;
    EXPECT_EQ(probe.GetState(), c.state) << c.down << " " << c.release.x;
    EXPECT_FALSE(probe.IsMouseFocused());
  }
}

TEST(ControlDefaultHandling, HoverStatesFollowEnterAndLeave) {
  Probe probe;
  probe.SendEvent(kEventMouseEnter);
  EXPECT_EQ(probe.GetState(), kControlStateHot);
  probe.SendEvent(kEventMouseLeave);
  EXPECT_EQ(probe.GetState(), kControlStateNormal);
  probe.SetEnabled(false);
  probe.SendEvent(kEventMouseEnter);
  EXPECT_EQ(probe.GetState(), kControlStateDisabled);

  Control plain;
  EXPECT_FALSE(plain.HasHotState());
  // No such file is written by the test: naming a hot image is enough to give the control a hot
  // state.
  plain.SetAttribute(L"forehotimage", L"x.png");
  EXPECT_TRUE(plain.HasHotState());
}

// A control in a 100 x 100 root inside a larger window, so that clipping by the root can be told
// apart from clipping by the window.
class Positioned : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.CreateAt(RECT{0, 0, 400, 300}));
    root_ = new Box;
    ASSERT_TRUE(window_.AttachRootControl(root_));
    root_->SetPos(RECT{0, 0, 100, 100});
    control_.SetWindow(&window_, root_, false);
    control_.GetCodeEventHandlers()[kEventResize].push_back([this](EventArgs* event) {
      resizes.push_back(event->sender);
      return true;
    });
    // Clears the area invalidated during setup, so that UpdateRect later shows only what a test
    // caused.
    window_.Validate();
  }

  PlainWindow window_;
  Box* root_ = nullptr;  // owned by the window
  Control control_;
  std::vector<Control*> resizes;
};

TEST_F(Positioned, SetPosNormalisesTellsTheControlAndRepaintsTheVisibleChange) {
  // The right edge is pulled up to the left one, 40 to 50, which leaves a width of 0.
  control_.SetPos(RECT{50, 60, 40, 150});  // right before left
  EXPECT_TRUE(SameRect(control_.GetPos(true), RECT{50, 60, 50, 150}));
  EXPECT_EQ(resizes, (std::vector<Control*>{&control_}));
  EXPECT_FALSE(control_.NeedsArrange());

  control_.SetPos(RECT{50, 60, 70, 150});
  window_.Validate();
  control_.SetPos(RECT{80, 80, 120, 90});  // old and new together, cut by the root
  // Old and new position together span 50,60 to 120,150; the root ends at 100 on both axes and
  // cuts that to 100,100.
  EXPECT_TRUE(SameRect(window_.UpdateRect(), RECT{50, 60, 100, 100}));
  window_.Validate();

  control_.SetNeedsArrange(true);
  control_.SetPos(RECT{80, 80, 120, 90});  // unchanged: no event, no repaint
  // Three calls changed the position and the repeated one added nothing, though it still cleared
  // the arrange mark.
  EXPECT_EQ(resizes.size(), 3u);
  EXPECT_FALSE(control_.NeedsArrange());
  const RECT update = window_.UpdateRect();
  EXPECT_TRUE(IsRectEmpty(&update));

  control_.SetPos(RECT{200, 200, 220, 220});
  // Clears what leaving the visible place invalidated, so the next move starts and ends out of
  // sight.
  window_.Validate();
  control_.SetPos(RECT{300, 200, 320, 220});  // wholly outside the root: nothing to repaint
  const RECT hidden = window_.UpdateRect();
  EXPECT_TRUE(IsRectEmpty(&hidden));
}

TEST(ControlPosition, WithoutAWindowSetPosOnlyStores) {
  Control control;
  int resizes = 0;
  control.GetCodeEventHandlers()[kEventResize].push_back(
      [&resizes](EventArgs*) { return ++resizes; });
  control.SetPos(RECT{1, 2, 3, 4});
  EXPECT_TRUE(SameRect(control.GetPos(false), RECT{1, 2, 3, 4}));
  EXPECT_EQ(resizes, 0);
  // With a window SetPos clears this mark; without one the control is still waiting to be
  // arranged.
  EXPECT_TRUE(control.NeedsArrange());
}

// The shadow's left and top insets are taken off both corners, so the rectangle moves but keeps
// its size. With insets of 10 and 8 it would read 20,32,50,62.
TEST_F(Positioned, GetPosLeavesOutTheShadowUnlessRaw) {
  control_.SetPos(RECT{30, 40, 60, 70});
  const RECT inset = window_.GetShadow().GetShadowCorner();
  EXPECT_TRUE(SameRect(control_.GetPos(false),
                       RECT{30 - inset.left, 40 - inset.top, 60 - inset.left, 70 - inset.top}));
  // With the shadow detached there is no inset, and the stored rectangle comes back unchanged.
  window_.GetShadow().SetAttached(false);
  EXPECT_TRUE(SameRect(control_.GetPos(false), RECT{30, 40, 60, 70}));
}

}  // namespace
}  // namespace ui
