// Scrollable boxes in a real headless window: the range and bars that follow the content, the
// clamped position and its scrollchange events, line, page, key, wheel and touch scrolling with
// driven timers, hold-at-end, the end bounce, and hit tests, invalidation and painting through
// the scroll position.
#include "ui/controls/scrollable_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui_controls/paint_canvas.h"
#include "tests/ui_controls/scroll_window_fixture.h"
#include "tests/ui_window/png_fixture.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/hlayout.h"
#include "ui/controls/vlayout.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;  // pixels as 0xAARRGGBB
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

// Registers the names under the same constants the pixels are compared with, so a row with bkcolor
// "red" has to come out as kRed.
void SetColors() {
  GlobalResources::SetTextColor(L"red", kRed);
  GlobalResources::SetTextColor(L"green", kGreen);
  GlobalResources::SetTextColor(L"blue", kBlue);
}

// A 400 x 100 window whose root box holds one 100 x 100 scrollable box at the top-left.
class ScrollWindow : public ScrollWindowFixture {
 protected:
  void SetUp() override {
    ScrollWindowFixture::SetUp();
    SetColors();
  }

  // A box over a column (or a row) with a vertical (or horizontal) bar and children of the
  // given heights (or widths), counting its scrollchange events.
  ScrollableBox* Place(const std::vector<int>& lengths, bool vertical = true) {
    // One arm names unique_ptr<Layout> outright because the conditional operator needs a common
    // type. unique_ptr<VLayout> and unique_ptr<HLayout> do not convert to each other, but either
    // converts to the base pointer.
    auto* box = new ScrollableBox(vertical ? std::unique_ptr<Layout>(std::make_unique<VLayout>())
                                           : std::make_unique<HLayout>());
    box->SetAttribute(L"width", L"100");
    box->SetAttribute(L"height", L"100");
    box->EnableScrollBar(vertical, !vertical);
    // The sender is compared with the box so that only its own scrollchange events count. The
    // handler keeps the fixture and the box as raw pointers.
    box->GetCodeEventHandlers()[kEventScrollChange].push_back([this, box](EventArgs* event) {
      if (event->sender == box) ++changes_;
      return true;
    });
    for (const int length : lengths) AddChild(box, length, vertical);
    EXPECT_TRUE(root_->Add(box));
    // The range comes from the arranged content, so the layout has to run before a test reads the
    // range or sets a position.
    ArrangeRoot();
    // Changes reported while the box was built and arranged are dropped, so each test counts from
    // 0.
    changes_ = 0;
    return box;
  }
  // Sets only the length along the scroll axis; in a column the width is left to the layout, which
  // fills the view. It does not arrange, so a test that adds a child later must call ArrangeRoot
  // before the range includes it.
  Control* AddChild(ScrollableBox* box, int length, bool vertical = true) {
    auto* child = new Control();
    child->SetAttribute(vertical ? L"height" : L"width", std::to_wstring(length));
    EXPECT_TRUE(box->Add(child));
    return child;
  }
  // A float child 20 x 20 at the box's top-left.
  Control* AddPinned(ScrollableBox* box) {
    // The float child takes no place in the column or row, so it adds nothing to the range and
    // does not push the other children along.
    auto* pinned = new Control();
    pinned->SetAttribute(L"float", L"true");
    pinned->SetAttribute(L"width", L"20");
    pinned->SetAttribute(L"height", L"20");
    EXPECT_TRUE(box->Add(pinned));
    return pinned;
  }
  int ScrollY(const ScrollableBox* box) const { return box->GetScrollPos().cy; }

  // Scrollchange events of the placed box since Place, or since the test last zeroed it.
  int changes_ = 0;
};

TEST_F(ScrollWindow, TheRangeIsWhatTheContentNeedsBeyondTheView) {
  struct Case {
    std::vector<int> heights;
    int range;
  };
  // The range is the sum of the heights less the view of 100, never below 0: 50 + 51 - 100 = 1,
  // and 300 - 100 = 200. An empty box has range 0.
  const Case cases[] = {{{}, 0}, {{100}, 0}, {{50, 51}, 1}, {{100, 100, 100}, 200}};
  for (const Case& c : cases) {
    // Takes the previous case's box out of the root, so that one scrollable box at a time sits at
    // the top-left.
    root_->RemoveAll();
    ScrollableBox* box = Place(c.heights);
    ScrollBar* bar = box->GetVerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(box->GetScrollRange().cy, c.range) << c.heights.size();
    EXPECT_EQ(bar->GetScrollRange(), c.range);
    if (c.range == 0) {
      EXPECT_FALSE(bar->IsVisible()) << "a bar without range stays hidden";
    } else {
      // The bar is 16 wide at the right edge of the view, 100 - 16 = 84, and runs its full height.
      EXPECT_TRUE(SameRect(bar->GetPos(true), RECT{84, 0, 100, 100}));
    }
  }
}

TEST_F(ScrollWindow, TheBarIsPlacedInsideTheScrollBarPadding) {
  ScrollableBox* box = Place({100, 100});
  box->SetAttribute(L"scrollbarpadding", L"1,2,3,4");
  ArrangeRoot();
  // The padding is left, top, right, bottom. The right edge is 100 - 3 = 97, the left edge 97 - 16
  // = 81, and the bar runs from 2 to 100 - 4 = 96. The left padding of 1 does not move a vertical
  // bar.
  EXPECT_TRUE(SameRect(box->GetVerticalScrollBar()->GetPos(true), RECT{81, 2, 97, 96}));
}

TEST_F(ScrollWindow, ShrinkingTheContentBelowTheViewHidesTheBarAndReturnsToTheTop) {
  ScrollableBox* box = Place({100, 100, 100});
  box->SetScrollPos(SIZE{0, 150});
  ASSERT_EQ(ScrollY(box), 150);
  // With auto-hide off and the bar shown by hand, the hidden bar checked below can only come from
  // the lost range.
  box->GetVerticalScrollBar()->SetAttribute(L"autohidescroll", L"false");
  box->GetVerticalScrollBar()->SetVisible(true);
  // The higher index goes first, because removing item 1 would move item 2 down to its place. One
  // child of 100 is left, exactly the view, so the range falls from 200 to 0.
  box->RemoveAt(2);
  box->RemoveAt(1);
  ArrangeRoot();
  EXPECT_EQ(box->GetScrollRange().cy, 0);
  EXPECT_EQ(ScrollY(box), 0);
  EXPECT_FALSE(box->GetVerticalScrollBar()->IsVisible());
  EXPECT_TRUE(SameRect(box->GetItemAt(0)->GetPos(true), RECT{0, 0, 100, 100}));
}

TEST_F(ScrollWindow, ThePositionIsClampedAndEachEffectiveChangeIsReported) {
  ScrollableBox* box = Place({100, 100, 100});
  struct Step {
    int set;
    int position;
    int changes;  // in all so far
  };
  // The range is 200. Setting 50 twice reports once, -5 is clamped to 0 and reported, 500 is
  // clamped to 200 and reported, and 900 is clamped to the same 200, so nothing changes and
  // nothing is reported.
  const Step steps[] = {{50, 50, 1}, {50, 50, 1}, {-5, 0, 2}, {500, 200, 3}, {900, 200, 3}};
  for (const Step& s : steps) {
    box->SetScrollPos(SIZE{0, s.set});
    EXPECT_EQ(ScrollY(box), s.position) << s.set;
    EXPECT_EQ(changes_, s.changes) << s.set;
  }
  box->SetScrollChangeSuppressed(true);
  box->SetScrollPos(SIZE{0, 20});
  EXPECT_EQ(ScrollY(box), 20);
  EXPECT_EQ(changes_, 3) << "suppressed";
  // A step of -1 means the default line of 30 pixels, so 20 becomes 50. The direct set above left
  // the suppression on, which is why this animation is silent too.
  box->LineDown(-1, true);
  RunTimersUntil(1000);
  EXPECT_EQ(ScrollY(box), 50);
  EXPECT_FALSE(box->IsScrollChangeSuppressed()) << "the line animation's end clears it";
  EXPECT_EQ(changes_, 3);
  // The move from 50 to 0 is a real change after the suppression has ended, so the count goes from
  // 3 to 4.
  box->SetScrollPos(SIZE{0, 0});
  EXPECT_EQ(changes_, 4);
}

TEST_F(ScrollWindow, ALineAnimationStoppedAtAnEdgeEndsTheSuppressionToo) {
  ScrollableBox* box = Place({100, 100, 100});
  for (const bool down : {true, false}) {
    // Both rounds start in the middle of the range 0 to 200. This set reports a change itself, so
    // the counter is zeroed after it.
    box->SetScrollPos(SIZE{0, 100});
    changes_ = 0;
    box->SetScrollChangeSuppressed(true);
    // A step of 500 from 100 would end at 600 or -400, so the animation meets the edge before its
    // full distance. The suppression must end on that path as well as on a normal finish, or later
    // changes would stay silent.
    down ? box->LineDown(500, true) : box->LineUp(500, true);  // past the edge
    // The driven clock is not set back between rounds, so the end time is counted from now.
    RunTimersUntil(window_->timers().NowMs() + 1000);
    EXPECT_EQ(ScrollY(box), down ? 200 : 0);
    EXPECT_EQ(changes_, 0) << "the animation's steps stay silent";
    EXPECT_FALSE(box->IsScrollChangeSuppressed()) << (down ? "down" : "up");
    box->SetScrollPos(SIZE{0, 100});
    EXPECT_EQ(changes_, 1) << "later changes are reported again";
  }
}

TEST_F(ScrollWindow, AnAxisWithoutABarStaysAtZero) {
  ScrollableBox* box = Place({100, 100, 100});
  // Only the vertical bar exists, so x falls back to 0 while y takes its 40.
  box->SetScrollPos(SIZE{40, 40});
  EXPECT_EQ(box->GetScrollPos().cx, 0);
  // Line and page steps go through the same limit: without a horizontal bar neither may move x,
  // nor disturb y.
  box->LineRight(-1, false);
  box->PageRight();
  EXPECT_EQ(box->GetScrollPos().cx, 0);
  EXPECT_EQ(ScrollY(box), 40);
}

TEST_F(ScrollWindow, AnimatedLineStepsAccumulateAndStopAtTheEdge) {
  ScrollableBox* box = Place({100, 100, 100});
  box->LineDown(-1, true);
  // The duration grows more slowly than the distance: 57 ms for these 30 pixels, and 115 ms for
  // the 120 pixels of a wheel turn in the wheel test.
  EXPECT_EQ(box->GetLineScrollPlayer().GetTotalTime(), 57);
  // 32 is a clock value, two frame steps of 16 ms. That is short of the 57 ms, so the position
  // must lie strictly between 0 and 30.
  RunTimersUntil(32);
  EXPECT_GT(ScrollY(box), 0);
  EXPECT_LT(ScrollY(box), 30);
  RunTimersUntil(1000);
  EXPECT_EQ(ScrollY(box), 30);

  box->SetScrollPos(SIZE{0, 0});
  // Each line starts 16 ms after the last, while that one still runs. The step is added to the
  // running target, 30, 60, 90; added to the position reached so far, it would end short of 90.
  for (int i = 0; i < 3; ++i) {
    box->LineDown(-1, true);
    RunTimersUntil(window_->timers().NowMs() + 16);
  }
  RunTimersUntil(window_->timers().NowMs() + 1000);
  EXPECT_EQ(ScrollY(box), 90);

  box->LineDown(500, true);
  RunTimersUntil(window_->timers().NowMs() + 32);
  // A position set directly stops the running line animation. If it kept playing, its next timer
  // step would pull the view away from 0 again.
  box->SetScrollPos(SIZE{0, -5});
  EXPECT_EQ(ScrollY(box), 0);
  EXPECT_FALSE(box->GetLineScrollPlayer().IsPlaying());
  RunTimersUntil(window_->timers().NowMs() + 1000);
  EXPECT_EQ(ScrollY(box), 0) << "the stopped animation moves nothing more";

  // The clamped target equals the position, so no animation is started at all.
  box->LineUp(-1, true);
  EXPECT_FALSE(box->GetLineScrollPlayer().IsPlaying()) << "already at the top";
}

TEST_F(ScrollWindow, AnAnimatedStepOnOneAxisDoesNotAddToTheOtherAxisStep) {
  // 300 x 300 of content in the 100 x 100 view, with both bars.
  ScrollableBox* box = Place({100, 100, 100});
  // Place turns on one bar only, and an axis without a bar has no range, so the second one is
  // enabled here before the children are widened.
  box->EnableScrollBar(true, true);
  for (size_t i = 0; i < box->GetCount(); ++i) box->GetItemAt(i)->SetAttribute(L"width", L"300");
  ArrangeRoot();
  ASSERT_EQ(box->GetScrollRange().cx, 200);
  ASSERT_EQ(box->GetScrollRange().cy, 200);
  // The step right aims for x 130 while y is still at 0. The step down must take its start from y,
  // giving 30; starting from the running x target would give 130 + 30 = 160.
  box->SetScrollPos(SIZE{100, 0});
  box->LineRight(-1, true);
  box->LineDown(-1, true);  // while the step to the right runs
  RunTimersUntil(1000);
  EXPECT_EQ(box->GetScrollPos().cy, 30) << "one line down, not from where x was going";
}

TEST_F(ScrollWindow, KeysOfAFocusedBoxScrollItsAxis) {
  struct Step {
    WPARAM key;
    int position;
  };
  // Content 300 in a 100 view: a page is 100, a line 30.
  const Step vertical[] = {{VK_NEXT, 100},  {VK_NEXT, 200}, {VK_HOME, 0},
                           {VK_END, 200},   {VK_UP, 170},   {VK_DOWN, 200},
                           {VK_PRIOR, 100}, {'A', 100},     {VK_RIGHT, 100}};
  // The steps build on each other. In a row the up and down keys move x, 0 to 30 and back, while
  // VK_RIGHT leaves it at 0. The last VK_PRIOR is clamped, as the view is already at the start.
  const Step horizontal[] = {{VK_DOWN, 30}, {VK_UP, 0},    {VK_NEXT, 100}, {VK_END, 200},
                             {VK_HOME, 0},  {VK_RIGHT, 0}, {VK_PRIOR, 0}};
  for (const bool isVertical : {true, false}) {
    root_->RemoveAll();
    ScrollableBox* box = Place({100, 100, 100}, isVertical);
    // Key messages are posted to the window and go to its focused control, so the box needs the
    // focus first.
    window_->SetFocusControl(box);
    // The tables have 9 and 7 entries and so are different array types; copying them into vectors
    // gives both arms one type. The range-for keeps the temporary vector alive for the whole loop.
    for (const Step& s : isVertical
                             ? std::vector<Step>(std::begin(vertical), std::end(vertical))
                             : std::vector<Step>(std::begin(horizontal), std::end(horizontal))) {
      Post(WM_KEYDOWN, s.key, 0);
      // Lets a scroll animation started by the key finish, so that the final position is compared.
      RunTimersUntil(window_->timers().NowMs() + 1000);
      const SIZE position = box->GetScrollPos();
      EXPECT_EQ(isVertical ? position.cy : position.cx, s.position)
          << (isVertical ? "vertical" : "horizontal") << " key " << s.key;
    }
  }
}

TEST_F(ScrollWindow, TheWheelScrollsByItsDeltaUnlessTurnedOff) {
  ScrollableBox* box = Place({100, 100, 100});
  int passedOn = 0;
  // Counts the wheel events that bubble past the box to its parent. A box that scrolls must stop
  // the event, so the count stays 0 until wheel scrolling is turned off.
  root_->GetCodeBubbledHandlers()[kEventMouseScrollWheel].push_back([&passedOn](EventArgs*) {
    ++passedOn;
    return true;
  });
  Wheel(50, 50, -120);  // over a child: the event bubbles to the box
  // A delta of -120 scrolls down by 120 pixels, not by one line of 30.
  EXPECT_EQ(box->GetLineScrollPlayer().GetTotalTime(), 115);
  RunTimersUntil(1000);
  EXPECT_EQ(ScrollY(box), 120);
  Wheel(50, 50, 120);
  RunTimersUntil(2000);
  EXPECT_EQ(ScrollY(box), 0);
  EXPECT_EQ(passedOn, 0);

  box->SetMouseWheelScrollEnabled(false);
  Wheel(50, 50, -120);
  RunTimersUntil(3000);
  EXPECT_EQ(ScrollY(box), 0);
  EXPECT_EQ(passedOn, 1) << "the wheel goes on to the parent";
}

TEST_F(ScrollWindow, DraggingByTouchMovesTheContentWithThePointer) {
  ScrollableBox* box = Place({100, 100, 100});
  struct Step {
    int type;
    int y;
    int position;
  };
  // The press is at y 50 with the view at 0, so each position is 50 - y clamped to 0 and 200: y 30
  // gives 20, y 60 gives -10 and so 0, and y -300 gives 350 and so 200. A drag begun by a pointer
  // event is carried on and ended by touch events.
  const Step steps[] = {
      {kEventPointerUpdate, 10, 0},  // not pressed: nothing
      {kEventPointerDown, 50, 0},    {kEventPointerUpdate, 30, 20}, {kEventPointerUpdate, 40, 10},
      {kEventPointerUpdate, 40, 10}, {kEventPointerUpdate, 60, 0},  {kEventTouchMove, -300, 200},
      {kEventTouchUp, -300, 200},    {kEventTouchMove, 0, 200},  // released: nothing
  };
  for (const Step& s : steps) {
    // The events go straight to the box without the window's hit test, so the drag can run to
    // points far outside it.
    box->SendEvent(s.type, 0, 0, 0, POINT{50, s.y});
    EXPECT_EQ(ScrollY(box), s.position) << s.type << " at " << s.y;
  }
}

TEST_F(ScrollWindow, HoldEndKeepsAViewAtTheEndAtTheNewEnd) {
  struct Case {
    bool holdEnd;
    int start;
    int after;
  };
  // The range grows from 100 to 150. A view at 100 was at the end and follows to 150, a view at 40
  // was not and stays, and without holdend even the view at the end stays at 100.
  const Case cases[] = {{true, 100, 150}, {true, 40, 40}, {false, 100, 100}};
  for (const Case& c : cases) {
    root_->RemoveAll();
    ScrollableBox* box = Place({100, 100});
    box->SetAttribute(L"holdend", c.holdEnd ? L"true" : L"false");
    box->SetScrollPos(SIZE{0, c.start});
    AddChild(box, 50);
    // The new child counts only once the layout has run; this is where the range grows and the
    // view may follow it.
    ArrangeRoot();
    EXPECT_EQ(box->GetScrollRange().cy, 150);
    EXPECT_EQ(ScrollY(box), c.after) << c.holdEnd << " from " << c.start;
  }
}

TEST_F(ScrollWindow, TheJumpToTheEndSlidesTheContentIntoPlace) {
  struct Case {
    int range;
    int64_t duration;
  };
  const Case cases[] = {{100, 333}, {900, 650}};
  for (const Case& c : cases) {
    root_->RemoveAll();
    // The first child fills the view of 100, so the length of the second child is exactly the
    // range.
    ScrollableBox* box = Place({100, c.range});
    const int64_t start = window_->timers().NowMs();
    box->ScrollToBottom(false, true);
    EXPECT_EQ(ScrollY(box), c.range) << "the position jumps at once";
    // The offset of -range cancels the jump of +range, so the first frame looks the same as
    // before. The slide then brings the offset up to 0 while the position no longer changes.
    EXPECT_EQ(box->GetRenderOffset().y, -c.range) << "drawn at the old place first";
    EXPECT_EQ(box->GetEndBouncePlayer().GetTotalTime(), c.duration);
    RunTimersUntil(start + c.duration / 2);
    EXPECT_LT(box->GetRenderOffset().y, 0);
    EXPECT_GT(box->GetRenderOffset().y, -c.range);
    // The 20 ms beyond the duration are more than one frame step of 16 ms, so the player has been
    // run past its end.
    RunTimersUntil(start + c.duration + 20);
    EXPECT_EQ(box->GetRenderOffset().y, 0) << c.range;
    EXPECT_FALSE(box->GetEndBouncePlayer().IsPlaying());
  }
}

TEST_F(ScrollWindow, HitTestsAndClicksReachTheScrolledContent) {
  ScrollableBox* box = Place({100});
  auto* button = new Button();
  button->SetAttribute(L"width", L"100");
  button->SetAttribute(L"height", L"100");
  int clicks = 0;
  button->GetCodeEventHandlers()[kEventClick].push_back([&clicks](EventArgs*) {
    ++clicks;
    return true;
  });
  box->Add(button);
  Control* last = AddChild(box, 100);
  Control* pinned = AddPinned(box);
  ArrangeRoot();
  // The column is a plain child at 0 to 100, the button at 100 to 200 and the last child at 200 to
  // 300. At position 150 the button shows at client y 0 to 50 and the last child below it.
  box->SetScrollPos(SIZE{0, 150});
  EXPECT_EQ(window_->FindControlAt(POINT{50, 40}), button);  // content y 190
  EXPECT_EQ(window_->FindControlAt(POINT{50, 60}), last);    // content y 210
  EXPECT_EQ(window_->FindControlAt(POINT{10, 10}), pinned) << "a float child does not move";
  EXPECT_EQ(window_->FindControlAt(POINT{150, 60}), root_) << "outside the box";
  // IsPointIn takes a client point and allows for the scroll position itself, so it has to agree
  // with the window's hit test.
  EXPECT_TRUE(button->IsPointIn(POINT{50, 40}));
  EXPECT_FALSE(last->IsPointIn(POINT{50, 40}));
  EXPECT_TRUE(pinned->IsPointIn(POINT{10, 10}));

  // The points are content y 180 and 190, both in the button. Without the shift, client y 40 would
  // lie above its top of 100, and the release would not count as a click.
  Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 30));
  Post(WM_LBUTTONUP, 0, MAKELPARAM(50, 40));
  EXPECT_EQ(clicks, 1) << "released inside the shifted button";

  ScrollBar* bar = box->GetVerticalScrollBar();
  // The bar hides itself by default, so it is shown by hand. The point x 90 lies within its 84 to
  // 100 and also over the content, and the bar must win.
  bar->SetVisible(true);
  EXPECT_EQ(window_->FindControlAt(POINT{90, 50}), bar) << "the bar lies over the content";
}

TEST_F(ScrollWindow, InvalidationIsShiftedByTheScrollPosition) {
  ScrollableBox* box = Place({100, 100, 100});
  Control* pinned = AddPinned(box);
  ArrangeRoot();
  // At 150 the middle child, content 100 to 200, covers client -50 to 50 and is cut to 0 to 50.
  // The float child keeps its own rectangle.
  box->SetScrollPos(SIZE{0, 150});
  Control* middle = box->GetItemAt(1);
  Control* last = box->GetItemAt(2);
  struct Case {
    const char* what;
    // A plain function pointer holds only lambdas without captures, so the controls are passed in
    // as arguments.
    void (*act)(Control* middle, Control* last, Control* pinned);
    RECT dirty;
  };
  const Case cases[] = {
      {"invalidate", [](Control* m, Control*, Control*) { m->Invalidate(); }, RECT{0, 0, 100, 50}},
      {"float child", [](Control*, Control*, Control* p) { p->Invalidate(); }, RECT{0, 0, 20, 20}},
      // The old and new rectangles, shifted, and cut to the box.
      {"move",
       [](Control*, Control* l, Control*) {
         // The old place 200 to 300 shows at 50 to 150 and the new one 220 to 300 at 70 to 150.
         // Their union, cut to the box, is 50 to 100. This case comes last because it leaves the
         // child moved.
         l->SetPos(RECT{0, 220, 100, 300});
       },
       RECT{0, 50, 100, 100}},
  };
  for (const Case& c : cases) {
    // Clears what earlier steps left in the update region, so each case is measured alone.
    window_->Validate();
    c.act(middle, last, pinned);
    EXPECT_TRUE(SameRect(window_->UpdateRect(), c.dirty)) << c.what;
  }
}

TEST_F(ScrollWindow, OnlyTheNearestScrolledAncestorShiftsANode) {
  ScrollableBox* outer = Place({100, 100});
  auto* inner = new ScrollableBox(std::make_unique<VLayout>());
  // One child of 40 fits in the height of 50, so the inner box has no range and its child takes
  // the outer offset. A second child makes 80, a range of 30, and then the inner offset of 20 is a
  // valid position.
  inner->SetAttribute(L"height", L"50");
  inner->EnableScrollBar(true, false);
  Control* deep = AddChild(inner, 40);
  outer->Add(inner);
  ArrangeRoot();
  outer->SetScrollPos(SIZE{0, 70});
  EXPECT_EQ(deep->GetScrollOffset().cy, 70) << "the inner box does not scroll";
  AddChild(inner, 40);
  ArrangeRoot();
  inner->SetScrollPos(SIZE{0, 20});
  EXPECT_EQ(deep->GetScrollOffset().cy, 20) << "offsets of nested boxes are not added";
  EXPECT_EQ(inner->GetScrollOffset().cy, 70);
}

TEST_F(ScrollWindow, AFloatChildStaysPutWhicheverAxisScrolls) {
  for (const bool vertical : {true, false}) {
    root_->RemoveAll();
    ScrollableBox* box = Place({100, 100}, vertical);
    Control* pinned = AddPinned(box);
    ArrangeRoot();
    // Both axes are asked for 60, but only the one with a bar moves, so the ordinary child's x
    // offset is 60 in the row and 0 in the column.
    box->SetScrollPos(SIZE{60, 60});
    EXPECT_EQ(window_->FindControlAt(POINT{10, 10}), pinned) << vertical;
    EXPECT_TRUE(pinned->IsPointIn(POINT{10, 10})) << vertical;
    EXPECT_EQ(box->GetItemAt(0)->GetScrollOffset().cx, vertical ? 0 : 60);
  }
}

TEST_F(ScrollWindow, ChildrenFarFromTheViewLetGoOfTheirImages) {
  dir_.WriteFile("resources/themes/default/dot.png", SolidPng(2, 2, 0xFF0000FF));
  ScrollableBox* box = Place({});
  for (int i = 0; i < 20; ++i) {
    Control* child = AddChild(box, 100);
    child->SetAttribute(L"bkimage", L"dot.png");
    // Loads the image into each child's own data first; otherwise an empty cache after scrolling
    // would not show that the image was let go.
    child->GetImage(child->GetBkImageData());
  }
  ArrangeRoot();
  const auto loaded = [box](size_t index) {
    return box->GetItemAt(index)->GetBkImageData().cache != nullptr;
  };
  // Viewing 1000 .. 1100 keeps 270 .. 1830, children 2 to 18.
  box->SetScrollPos(SIZE{0, 1000});
  // Child 1 ends at 200, before 270, and child 19 starts at 1900, after 1830. Children 2 and 18
  // only partly overlap the kept span, and that is enough.
  EXPECT_FALSE(loaded(1));
  EXPECT_TRUE(loaded(2));
  EXPECT_TRUE(loaded(18));
  EXPECT_FALSE(loaded(19));
  // The span reaches 730 beyond the view on either side, so at the top it ends at 100 + 730 = 830.
  // Child 9 starts at 900 and is let go.
  box->SetScrollPos(SIZE{0, 0});
  EXPECT_TRUE(loaded(0)) << "taken back from the image cache";
  EXPECT_FALSE(loaded(9));
}

TEST_F(ScrollWindow, AutoHiddenBarsShowWhileTheMouseIsOverTheBox) {
  ScrollableBox* box = Place({100, 100});
  ScrollBar* bar = box->GetVerticalScrollBar();
  // The box has a range of 100, so it is auto-hide and not a missing range that keeps the bar
  // hidden here.
  ASSERT_FALSE(bar->IsVisible());
  box->SendEvent(kEventMouseEnter, 0, 0, 0, POINT{50, 50});
  EXPECT_TRUE(bar->IsVisible());
  box->SendEvent(kEventMouseLeave, 0, 0, 0, POINT{150, 50});
  EXPECT_FALSE(bar->IsVisible());
}

TEST_F(ScrollWindow, FixedBarsNarrowTheContentAndOffsetsFollowTheChildren) {
  for (const bool floating : {true, false}) {
    root_->RemoveAll();
    ScrollableBox* box = Place({});
    box->SetAttribute(L"scrollbarfloat", floating ? L"true" : L"false");
    box->SetAttribute(L"childmargin", L"5");
    // The heights and two margins make 180 + 10 = 190, more than the view of 100, so a bar is
    // needed in both cases.
    for (const int height : {50, 60, 70}) AddChild(box, height);
    ArrangeRoot();
    const RECT child = box->GetItemAt(0)->GetPos(true);
    // A floating bar lies over the content, which keeps the full 100. A fixed bar takes its own
    // strip, leaving 100 - 16 = 84.
    EXPECT_EQ(child.right - child.left, floating ? 100 : 84) << floating;
    // Each offset is the child's top in the content, margins included: 50 + 5 = 55, then 55 + 60 +
    // 5 = 120. The kind of bar makes no difference.
    EXPECT_EQ(box->GetItemOffsets(), (std::vector<int>{0, 55, 120}));
  }
}

TEST_F(ScrollWindow, StyleAttributesMakeAndShapeTheBars) {
  ScrollableBox* box = Place({});
  box->SetAttribute(L"vscrollbar", L"false");
  EXPECT_EQ(box->GetVerticalScrollBar(), nullptr);
  // The value is itself a list of attributes for the bar. Setting it creates the bar again after
  // vscrollbar="false" removed it.
  box->SetAttribute(L"vscrollbarstyle", L"width=\"10\" showbutton1=\"false\"");
  ASSERT_NE(box->GetVerticalScrollBar(), nullptr);
  EXPECT_EQ(box->GetVerticalScrollBar()->GetFixedWidth(), 10);
  EXPECT_FALSE(box->GetVerticalScrollBar()->IsShowButton1());
  box->SetAttribute(L"hscrollbar", L"true");
  ScrollBar* horizontal = box->GetHorizontalScrollBar();
  ASSERT_NE(horizontal, nullptr);
  EXPECT_TRUE(horizontal->IsHorizontal());
  EXPECT_EQ(horizontal->GetFixedHeight(), 16);
  EXPECT_EQ(horizontal->GetFixedWidth(), 0);
  EXPECT_EQ(horizontal->GetOwner(), box);
  EXPECT_NE(box->GetVerticalScrollBar(), nullptr) << "the other bar stays";
  box->SetAttribute(L"hscrollbar", L"no");
  EXPECT_EQ(box->GetHorizontalScrollBar(), nullptr);

  // At 150 percent the attribute values are scaled: 20 becomes 30, 2 becomes 3 and 4 becomes 6.
  // The widths of 10 and 16 above were checked before the change.
  DpiScale::GetInstance().SetScale(150);
  box->SetAttribute(L"vscrollunit", L"20");
  box->SetAttribute(L"scrollbarpadding", L"2,2,4,4");
  EXPECT_EQ(box->GetVerticalScrollUnit(), 30);
  EXPECT_TRUE(SameRect(box->GetScrollBarPadding(), RECT{3, 3, 6, 6}));
}

// Painting on a canvas: 30-pixel rows of red, green and blue in a 40 x 30 box.
class ScrollPaint : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    SetColors();
  }
};

TEST_F(ScrollPaint, ChildrenArePaintedAtTheScrollPositionInsideTheBox) {
  ScrollableBox box(std::make_unique<VLayout>());
  box.EnableScrollBar(true, false);
  for (const wchar_t* color : {L"red", L"green", L"blue"}) {
    auto* row = new Control();
    row->SetAttribute(L"height", L"30");
    row->SetAttribute(L"bkcolor", color);
    box.Add(row);
  }
  auto* pinned = new Control();
  pinned->SetAttribute(L"float", L"true");
  pinned->SetAttribute(L"width", L"5");
  pinned->SetAttribute(L"height", L"5");
  pinned->SetAttribute(L"bkcolor", L"blue");
  box.Add(pinned);
  // The box is not in a window, so setting its position is what lays out the children. Its height
  // of 30 against 90 of rows leaves a range of 60; the float child adds nothing.
  box.SetPos(RECT{10, 5, 50, 35});
  ASSERT_EQ(box.GetScrollRange().cy, 60);
  // The box shows content 40 to 70: green down to canvas y 25, then blue. A content y lands on
  // canvas y - 40 + 5.
  box.SetScrollPos(SIZE{0, 40});
  PaintCanvas canvas(60, 40);
  // The paint rectangle is the whole canvas, so the box itself has to cut its children to its own
  // bounds.
  box.PaintWithAlpha(canvas.get(), RECT{0, 0, 60, 40});
  EXPECT_EQ(canvas.Pixel(20, 10), kGreen);  // content y 45
  EXPECT_EQ(canvas.Pixel(20, 30), kBlue);   // content y 65
  EXPECT_EQ(canvas.Pixel(12, 7), kBlue) << "the float child stays put";
  // Uncut, the blue row would run on to canvas y 55 and the green one would start at -5, so this
  // pixel and the next would both be coloured.
  EXPECT_EQ(canvas.Pixel(20, 37), 0u) << "nothing below the box";
  EXPECT_EQ(canvas.Pixel(20, 2), 0u) << "nothing above the box";
}

}  // namespace
}  // namespace ui
