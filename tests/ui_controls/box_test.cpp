/*
 * Checks how a box owns, shows, searches, measures and lays out its children, and how their events
 * climb through it. Tests that depend on parents, names or the reaping of removed controls attach
 * a root box to a PlainWindow, since children learn their parent and window only then; the others
 * use a box on the stack. Most results are observed through side effects: flags set by
 * destructors, recorded event types, and strings to which each handler or visited control adds its
 * mark, so that one comparison checks both the calls and their order.
 */
#include "ui/controls/box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui_controls/traced_handlers.h"
#include "tests/ui_window/plain_window.h"
#include "ui/controls/apply_attributes_to_receiver.h"
#include "ui/controls/hbox.h"
#include "ui/controls/vbox.h"
#include "ui/window/ui_messages.h"

namespace ui {
namespace {

// A control that reports its deletion and its Init.
class Watched : public Control {
 public:
  // The flag is optional; when given it must outlive the control, whose destructor writes to it.
  explicit Watched(bool* deleted = nullptr) : deleted_(deleted) {}
  ~Watched() override {
    if (deleted_ != nullptr) *deleted_ = true;
  }
  void OnInit() override { ++inits; }
  int inits = 0;

 private:
  bool* deleted_;
};

// A box that records what reaches its own handling.
class RecordingBox : public Box {
 public:
  void HandleMessage(EventArgs& event) override {
    // Recorded before the base class runs, so the entry is there whatever Box does with the event
    // next.
    handled.push_back(event.type);
    Box::HandleMessage(event);
  }
  std::vector<int> handled;
};

// Takes the reap messages waiting for the window and returns how many there were.
int TakeReapMessages(HWND hwnd) {
  // The messages are taken without being dispatched, so counting them deletes no control. The
  // filter leaves all other messages queued.
  int count = 0;
  MSG msg;
  while (PeekMessageW(&msg, hwnd, UIMSG_REAP_CONTROLS, UIMSG_REAP_CONTROLS, PM_REMOVE)) ++count;
  return count;
}

// The box owns the new control; the returned pointer is good only as long as the box keeps it.
Control* AddChild(Box& box, RECT margin = RECT{0, 0, 0, 0}) {
  auto* child = new Control;
  child->SetMargin(margin, false);
  EXPECT_TRUE(box.Add(child));
  return child;
}

TEST(BoxChildren, AddAtRemoveAndSetItemIndexCheckTheirArguments) {
  Box box;
  Control* first = AddChild(box);
  Control* second = AddChild(box);
  auto* appended = new Control;
  EXPECT_FALSE(box.Add(nullptr));
  // A refused control still belongs to the caller, which is why the same one can be added on the
  // next line.
  EXPECT_FALSE(box.AddAt(appended, 3));  // beyond the count
  EXPECT_TRUE(box.AddAt(appended, 2));   // at the count: appended
  EXPECT_EQ(box.GetItemAt(2), appended);
  auto* front = new Control;
  EXPECT_TRUE(box.AddAt(front, 0));
  EXPECT_EQ(box.GetItemIndex(first), 1);
  // Four children are at 0 to 3 now, so 4 is the first index past the end.
  EXPECT_EQ(box.GetItemAt(4), nullptr);

  Control stranger;
  EXPECT_FALSE(box.Remove(&stranger));
  EXPECT_FALSE(box.Remove(nullptr));
  EXPECT_FALSE(box.RemoveAt(4));
  EXPECT_EQ(box.GetItemIndex(&stranger), -1);
  EXPECT_FALSE(box.SetItemIndex(&stranger, 0));
  EXPECT_FALSE(box.SetItemIndex(first, 4));
  EXPECT_EQ(box.GetCount(), 4u);

  // The order so far is front, first, second, appended. Moving front to 3 gives first, second,
  // appended, front; swapping first and appended gives appended, second, first, front; removing
  // index 1 then takes out second.
  EXPECT_TRUE(box.SetItemIndex(front, 3));
  EXPECT_EQ(box.GetItemAt(0), first);
  EXPECT_EQ(box.GetItemAt(3), front);
  box.SwapChild(first, appended);
  EXPECT_EQ(box.GetItemAt(0), appended);
  EXPECT_EQ(box.GetItemAt(2), first);
  box.SwapChild(first, &stranger);  // not a child: nothing changes
  EXPECT_EQ(box.GetItemAt(2), first);
  EXPECT_TRUE(box.RemoveAt(1));
  EXPECT_EQ(box.GetItemIndex(second), -1);
  EXPECT_EQ(box.GetCount(), 3u);
}

TEST(BoxChildren, AddingToAnAttachedBoxAttachesInitsAndNamesTheSubtree) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 100, 100}));
  auto* root = new Box;
  auto* early = new Watched;
  root->Add(early);
  EXPECT_EQ(early->GetWindow(), nullptr);  // set when the box itself is attached
  EXPECT_EQ(early->GetParent(), nullptr);
  ASSERT_TRUE(window.AttachRootControl(root));
  EXPECT_EQ(early->GetWindow(), &window);
  EXPECT_EQ(early->GetParent(), root);
  // Exactly one: attaching the root must reach the child, but not initialize it twice.
  EXPECT_EQ(early->inits, 1);

  auto* subtree = new Box;
  auto* named = new Watched;
  named->SetName(L"deep");
  subtree->Add(named);
  // The subtree was filled while it had no window, so this one Add has to reach the grandchild
  // too: window, parent, Init and name.
  ASSERT_TRUE(root->Add(subtree));
  EXPECT_EQ(named->GetWindow(), &window);
  EXPECT_EQ(named->GetParent(), subtree);
  EXPECT_EQ(named->inits, 1);
  EXPECT_EQ(window.FindControlByName(L"deep"), named);
}

TEST(BoxChildren, RemovedChildrenLiveUntilTheWindowReapsThem) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 100, 100}));
  auto* root = new Box;
  ASSERT_TRUE(window.AttachRootControl(root));
  // Empties the queue, so that the reap messages counted later come from the removals alone.
  PumpMessages();
  bool deleted[3] = {false, false, false};
  for (bool& flag : deleted) root->Add(new Watched(&flag));
  Control* first = root->GetItemAt(0);

  Control stranger;
  // A refused removal must not post a reap message either, which the next line checks.
  EXPECT_FALSE(root->Remove(&stranger));
  EXPECT_EQ(TakeReapMessages(window.GetHWND()), 0);

  root->RemoveAll();
  EXPECT_EQ(root->GetCount(), 0u);
  EXPECT_EQ(first->GetParent(), nullptr);  // out of the tree, still alive
  EXPECT_FALSE(deleted[0] || deleted[1] || deleted[2]);
  // One message for each removed child.
  EXPECT_EQ(TakeReapMessages(window.GetHWND()), 3);
  // Counting took the posted messages off the queue, so the test sends one itself. That single
  // message has to delete all three controls.
  SendMessageW(window.GetHWND(), UIMSG_REAP_CONTROLS, 0, 0);
  EXPECT_TRUE(deleted[0] && deleted[1] && deleted[2]);
}

TEST(BoxChildren, DestructionIsImmediateWithoutDelayOrOnTheBoxsOwnDeletion) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 100, 100}));
  auto* root = new Box;
  ASSERT_TRUE(window.AttachRootControl(root));
  PumpMessages();

  bool removedAtOnce = false;
  root->Add(new Watched(&removedAtOnce));
  // With the delay off, Remove deletes the child before it returns, and no message needs to be
  // served.
  root->SetDelayedDestroy(false);
  EXPECT_TRUE(root->RemoveAt(0));
  EXPECT_TRUE(removedAtOnce);
  root->SetDelayedDestroy(true);

  Watched kept;
  // This control lives on the stack, so auto destroy must be off until it has left the box;
  // otherwise the box would delete an object that was never allocated with new.
  root->SetAutoDestroy(false);
  root->Add(&kept);
  EXPECT_TRUE(root->Remove(&kept));  // only leaves the list
  root->SetAutoDestroy(true);

  auto* inner = new Box;
  bool grandchild = false;
  inner->Add(new Watched(&grandchild));
  root->Add(inner);
  root->SetDelayedDestroy(false);
  // The inner box still has its own delay switched on; only the root's is off. The grandchild must
  // go at once all the same.
  root->Remove(inner);
  EXPECT_TRUE(grandchild);  // delayed destroy is off in a box's destructor
  // Covers the control removed without auto destroy too: the delay was on then, and still nothing
  // was posted.
  EXPECT_EQ(TakeReapMessages(window.GetHWND()), 0);
}

TEST(BoxVisibility, ChildrenFollowTheBoxsVisibilityAndEnabling) {
  Box outer;
  auto* inner = new Box;
  outer.Add(inner);
  Control* leaf = AddChild(*inner);
  outer.SetVisible(false);
  EXPECT_FALSE(leaf->IsVisible());
  Control* late = AddChild(outer);  // added while hidden
  EXPECT_FALSE(late->IsVisible());
  // Hiding the inner box itself is kept apart from what it inherits, so showing the outer one
  // again must not undo it.
  inner->SetVisible(false);
  outer.SetVisible(true);
  EXPECT_TRUE(late->IsVisible());
  EXPECT_FALSE(leaf->IsVisible());  // its own box is still hidden
  inner->SetVisible(true);
  EXPECT_TRUE(leaf->IsVisible());

  outer.SetEnabled(false);
  EXPECT_FALSE(leaf->IsEnabled());
  // Disabling the outer box reaches two levels down and changes the state the leaf is drawn in,
  // not just the answer of IsEnabled.
  EXPECT_EQ(leaf->GetState(), kControlStateDisabled);
  outer.SetEnabled(true);
  EXPECT_TRUE(leaf->IsEnabled());
  // The box is enabled again here, so the answer is not due to its being disabled.
  EXPECT_FALSE(outer.IsTabStop());
}

TEST(BoxVisibility, HidingABoxTakesTheFocusFromAControlInside) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 100, 100}));
  auto* root = new Box;
  auto* inner = new Box;
  root->Add(inner);
  Control* leaf = AddChild(*inner);
  Control* sibling = AddChild(*root);
  ASSERT_TRUE(window.AttachRootControl(root));
  std::vector<int> events;
  leaf->GetCodeEventHandlers()[kEventKillFocus].push_back([&events](EventArgs* event) {
    events.push_back(event->type);
    return true;
  });
  window.SetFocusControl(leaf);
  ASSERT_EQ(window.GetFocusControl(), leaf);
  // Hides the box two levels above the focused leaf, so the check has to cover all descendants and
  // not just direct children.
  root->SetVisible(false);
  EXPECT_EQ(window.GetFocusControl(), nullptr);
  // The leaf hears of the loss exactly once.
  EXPECT_EQ(events, std::vector<int>{kEventKillFocus});
  // A control outside the hidden part keeps its focus.
  root->SetVisible(true);
  window.SetFocusControl(sibling);
  inner->SetVisible(false);
  EXPECT_EQ(window.GetFocusControl(), sibling);
}

// Accepts the first control the search offers.
Control* TakeAny(Control* control, LPVOID) { return control; }

TEST(BoxHitTest, LooksIntoChildrenTopFirstInsideThePaddingUnlessTheyFloat) {
  Box box;
  box.SetAttribute(L"padding", L"10,10,10,10");
  Control* below = AddChild(box);
  Control* above = AddChild(box);
  Control* floating = AddChild(box);
  floating->SetFloat(true);
  Control* inPadding = AddChild(box);
  // The box is placed first because SetPos lays out the children; the rectangles set by hand have
  // to come after it.
  box.SetPos(RECT{0, 0, 100, 100});
  below->SetPos(RECT{20, 20, 60, 60});
  above->SetPos(RECT{40, 40, 80, 80});
  floating->SetPos(RECT{0, 90, 10, 100});
  inPadding->SetPos(RECT{90, 0, 100, 10});
  struct Case {
    POINT point;
    UINT flags;
    POINT offset;
    Control* found;
  };
  const UINT hit = kFindVisible | kFindHitTest;
  // The rectangles of below and above overlap from 40 to 60, so (50, 50) hits both and the flags
  // decide. The padding leaves 10 to 90 for ordinary children, which puts (95, 5) out of reach for
  // inPadding although its rectangle holds the point. In the last case (15, 15) plus the offset of
  // 50 gives (65, 65), which lies in above only.
  const Case cases[] = {
      {{50, 50}, hit | kFindTopFirst, {0, 0}, above},
      {{50, 50}, hit, {0, 0}, below},
      {{5, 95}, hit | kFindTopFirst, {0, 0}, floating},
      {{95, 5}, hit | kFindTopFirst, {0, 0}, &box},  // in the padding: the box itself
      {{50, 50}, hit | kFindTopFirst | kFindMeFirst, {0, 0}, &box},
      {{150, 50}, hit | kFindTopFirst, {0, 0}, nullptr},
      {{15, 15}, hit | kFindTopFirst, {50, 50}, above},  // moved by a scroll offset
  };
  for (const Case& c : cases) {
    POINT point = c.point;
    // The point travels as the search's data argument, which the hit test reads. The callback
    // accepts whatever it is offered first, so the result shows where the search looked first.
    EXPECT_EQ(box.FindControl(TakeAny, &point, c.flags, c.offset), c.found)
        << c.point.x << "," << c.point.y << " flags " << c.flags;
  }
  // With the mouse withheld from the children the search stops at the box, though two children lie
  // under the point.
  box.SetAttribute(L"mousechild", L"false");
  POINT point{50, 50};
  EXPECT_EQ(box.FindControl(TakeAny, &point, hit | kFindTopFirst, POINT{0, 0}), &box);
}

TEST(BoxHitTest, ASearchWithoutHitTestVisitsChildrenBeforeTheBoxOrAfterWithMeFirst) {
  Box box;
  AddChild(box)->SetName(L"a");
  auto* inner = new Box;
  inner->SetName(L"inner");
  box.Add(inner);
  AddChild(*inner)->SetName(L"b");
  box.SetName(L"box");
  std::wstring order;
  const FindControlProc record = [](Control* control, LPVOID data) -> Control* {
    *static_cast<std::wstring*>(data) += control->GetName();
    // Null means not found, which keeps the search going through the whole tree.
    return nullptr;
  };
  // Children come in list order and each box follows its own: a, then b inside inner, then inner,
  // then box. The second search turns both rules round.
  box.FindControl(record, &order, 0, POINT{0, 0});
  EXPECT_EQ(order, L"abinnerbox");
  order.clear();
  box.FindControl(record, &order, kFindMeFirst | kFindTopFirst, POINT{0, 0});
  EXPECT_EQ(order, L"boxinnerba");
}

TEST(BoxBubbling, BubbledListsSeeDescendantsEventsAndTheLastListInvokedDecides) {
  struct Case {
    Answer code, codeAll, skin, skinAll;
    const char* trace;
    bool passedUp;
  };
  // A kNone column leaves its letter out of the trace. In the second row c says false but C,
  // called after it, says true, so the skin lists run and the event goes up. In the third row C
  // has the last word with false, so s and S are not called and neither box handles the event.
  const Case cases[] = {
      {kNone, kNone, kNone, kNone, "", true},
      {kFalse, kTrue, kTrue, kTrue, "cCsS", true},  // the all-list overrides the type's list
      {kTrue, kFalse, kTrue, kTrue, "cC", false},   // ends with false: skin lists skipped
      {kNone, kNone, kTrue, kFalse, "sS", false},
      {kNone, kNone, kFalse, kTrue, "sS", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace);
    PlainWindow window;  // children know their parents once attached
    ASSERT_TRUE(window.CreateAt(RECT{0, 0, 100, 100}));
    auto* outer = new RecordingBox;
    auto* box = new RecordingBox;
    outer->Add(box);
    auto* child = new Control;
    box->Add(child);
    ASSERT_TRUE(window.AttachRootControl(outer));
    std::string trace;
    AddHandler(box->GetCodeBubbledHandlers(), kEventMouseMove, c.code, trace, "c");
    AddHandler(box->GetCodeBubbledHandlers(), kEventAll, c.codeAll, trace, "C");
    AddHandler(box->GetSkinBubbledHandlers(), kEventMouseMove, c.skin, trace, "s");
    AddHandler(box->GetSkinBubbledHandlers(), kEventAll, c.skinAll, trace, "S");
    // A child's handler is not the box's: it must not run for the child's event.
    AddHandler(box->GetCodeEventHandlers(), kEventMouseMove, kFalse, trace, "x");
    child->SendEvent(kEventMouseMove);
    EXPECT_EQ(trace, c.trace);
    // A final false stops the box's own handling, and with it the step to the outer box, which is
    // reached only from there. The outer box has no handlers, so its count shows just what was
    // passed on.
    EXPECT_EQ(box->handled.size(), c.passedUp ? 1u : 0u);
    EXPECT_EQ(outer->handled.size(), c.passedUp ? 1u : 0u);
  }
}

TEST(BoxBubbling, TheBoxsOwnEventsReachItsBubbledListsEvenAfterItsHandlersSaidFalse) {
  RecordingBox box;
  std::string trace;
  AddHandler(box.GetCodeEventHandlers(), kEventClick, kFalse, trace, "o");
  AddHandler(box.GetCodeBubbledHandlers(), kEventClick, kTrue, trace, "b");
  box.SendEvent(kEventClick);
  // The box's own handler said false, yet the bubbled list still ran; its true then let the event
  // reach the box's handling.
  EXPECT_EQ(trace, "ob");
  EXPECT_EQ(box.handled, std::vector<int>{kEventClick});
  // Internal events skip every list.
  box.SendEvent(kEventFocusGained);
  EXPECT_EQ(trace, "ob");
}

TEST(BoxBubbling, AHandlerThatDestroysTheBoxEndsTheDelivery) {
  Box outer;
  auto* box = new Box;
  outer.Add(box);
  auto* child = new Control;
  box->Add(child);
  // Needed for the test: with the delay on, the box would outlive the delivery and nothing would
  // be put to the proof.
  outer.SetDelayedDestroy(false);
  bool later = false;
  box->GetCodeBubbledHandlers()[kEventMouseMove].push_back([&outer, box](EventArgs*) {
    outer.Remove(box);
    // Touches neither capture after the removal, as the box is deleted by then together with the
    // handler lists it holds.
    return true;
  });
  box->GetCodeBubbledHandlers()[kEventAll].push_back([&later](EventArgs*) {
    later = true;
    return true;
  });
  // The event record is the child's own, which the box deletes: send a copy.
  EventArgs event;
  event.type = kEventMouseMove;
  event.sender = child;
  box->DispatchEvent(event);
  // The second list belongs to the deleted box, so the delivery has to notice the deletion before
  // it looks there.
  EXPECT_FALSE(later);
  EXPECT_EQ(outer.GetCount(), 0u);
}

TEST(BoxSizing, AnAutoSizedBoxMeasuresItsChildrenThroughItsLayoutInsideThePadding) {
  VBox box;
  box.SetFixedWidth(kSizeAuto, false, false);
  box.SetAttribute(L"padding", L"1,2,3,4");
  box.SetAttribute(L"childmargin", L"5");
  for (int height : {10, 20}) {
    auto* child = new Control;
    child->SetFixedWidth(30, false, false);
    child->SetFixedHeight(height, false);
    box.Add(child);
  }
  // The width is fitted; the fixed (stretch) height stays.
  SIZE size = box.MeasureSize(SIZE{200, 200});
  // The widest child has 30, and the left and right padding of 1 and 3 make 34. The height further
  // down adds the margin of 5 between the two children and 2 + 4 of padding: 41.
  EXPECT_EQ(size.cx, 34);
  EXPECT_EQ(size.cy, kSizeStretch);
  box.SetFixedHeight(kSizeAuto, false);
  size = box.MeasureSize(SIZE{200, 200});
  EXPECT_EQ(size.cy, 10 + 5 + 20 + 6);
  // Until something asks for a new estimate the stored one is returned.
  box.GetItemAt(0)->SetFixedWidth(90, false, false);
  EXPECT_EQ(box.MeasureSize(SIZE{200, 200}).cx, 34);
  box.SetNeedsEstimate(true);
  // The child is 90 wide now, plus the same 4 of padding.
  EXPECT_EQ(box.MeasureSize(SIZE{200, 200}).cx, 94);

  Box empty;
  empty.SetFixedWidth(kSizeAuto, false, false);
  empty.SetFixedHeight(kSizeAuto, false);
  EXPECT_EQ(empty.MeasureSize(SIZE{200, 200}).cx, -9999);
  // A box without children can still be placed; it keeps the rectangle as given.
  empty.SetPos(RECT{1, 2, 3, 4});
  EXPECT_TRUE(SameRect(empty.GetPos(true), RECT{1, 2, 3, 4}));
}

TEST(BoxSizing, SetPosLaysTheChildrenOutInsideThePadding) {
  HBox box;
  box.SetAttribute(L"padding", L"4,5,6,7");
  Control* left = AddChild(box, RECT{0, 0, 0, 0});
  left->SetFixedWidth(20, false, false);
  Control* rest = AddChild(box);
  box.SetPos(RECT{100, 100, 200, 150});
  // The padding turns 100..200 by 100..150 into 104..194 by 105..143. The fixed child takes the
  // first 20 of the width, and the stretching one gets the remaining 70.
  EXPECT_TRUE(SameRect(left->GetPos(true), RECT{104, 105, 124, 143}));
  EXPECT_TRUE(SameRect(rest->GetPos(true), RECT{124, 105, 194, 143}));
  EXPECT_TRUE(SameRect(box.GetContentRect(), RECT{104, 105, 194, 143}));
}

TEST(BoxAttributes, LayoutAttributesReLayOutTheBoxInItsWindow) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 100, 100}));
  auto* root = new Box;
  ASSERT_TRUE(window.AttachRootControl(root));
  // Both flags are cleared first, so that finding them set below can only be the work of the
  // attribute.
  window.SetArrangePending(false);
  root->SetNeedsArrange(false);
  root->SetAttribute(L"childmargin", L"3");
  EXPECT_EQ(root->GetLayout()->GetChildMargin(), 3);
  EXPECT_TRUE(window.IsArrangePending());
  EXPECT_TRUE(root->NeedsArrange());
  // Other names reach the control's parser.
  root->SetAttribute(L"name", L"top");
  EXPECT_EQ(root->GetName(), L"top");
}

TEST(ApplyAttributes, FindsTheReceiverBelowTheControlOrInTheWindowsNames) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 100, 100}));
  auto* root = new Box;
  auto* panel = new Box;
  root->Add(panel);
  auto* inside = new Control;
  inside->SetName(L"target");
  panel->Add(inside);
  auto* outside = new Control;
  outside->SetName(L"other");
  root->Add(outside);
  ASSERT_TRUE(window.AttachRootControl(root));

  // The leading dot limits the search to what lies below the panel. Names match without regard to
  // case.
  EXPECT_TRUE(ApplyAttributesToReceiver(panel, L"./TARGET", L"dataid=\"a\""));
  EXPECT_EQ(inside->GetDataID(), L"a");
  // A backslash works like the slash. The call returns true even though no receiver was found, so
  // only the data shows whether the attributes arrived.
  EXPECT_TRUE(ApplyAttributesToReceiver(panel, L".\\other", L"dataid=\"b\""));
  EXPECT_EQ(outside->GetDataID(), L"");  // not below the panel
  // Without the dot the name is looked up in the whole window, so the panel's sibling is found.
  EXPECT_TRUE(ApplyAttributesToReceiver(panel, L"other", L"dataid=\"c\""));
  EXPECT_EQ(outside->GetDataID(), L"c");
  EXPECT_TRUE(ApplyAttributesToReceiver(panel, L"missing", L"dataid=\"d\""));
}

}  // namespace
}  // namespace ui
