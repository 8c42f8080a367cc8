// Scroll bars: the layout of their parts, range and position, presses, holds and thumb drags
// from posted mouse messages in a real headless window with driven timers, free-standing and
// owned by a scrollable box, and the painting of their parts.
#include "ui/controls/scroll_bar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/ui_controls/paint_canvas.h"
#include "tests/ui_controls/scroll_window_fixture.h"
#include "tests/ui_window/png_fixture.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/scrollable_box.h"
#include "ui/controls/vlayout.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

// Checks scroll bars at three levels: the rectangles and limits of an unattached bar, a bar in a
// window under posted mouse messages, and a bar painted to a canvas. A press on a button or the
// track acts at once, while button repeats and thumb drags wait for a tick of the driven clock, so
// those tests move the pointer first and the time second. A free bar changes its own position; an
// owned one asks its box to scroll, and the box's position is what those tests read.
TEST(ScrollBarParts, ButtonsAndThumbFollowLengthRangeAndPosition) {
  struct Case {
    const char* what;
    bool horizontal;
    bool button1;
    int length;
    int range;
    int position;
    RECT button1Rect;
    RECT button2Rect;
    RECT thumb;
  };
  // The thumb's length is track * length / (length + range), at least 30. For length 200 and two
  // buttons of 16 the track is 168, so range 600 gives 168 * 200 / 800 = 42, while range 10000
  // would give 3 and is raised to 30. Without button 1 the track is 184 and the thumb 46; position
  // 300 of 600 puts it halfway along the 138 pixels left, at 69.
  const Case cases[] = {
      {"thumb at the start",
       false,
       true,
       200,
       600,
       0,
       {0, 0, 16, 16},
       {0, 184, 16, 200},
       {0, 16, 16, 58}},
      {"thumb at the end",
       false,
       true,
       200,
       600,
       600,
       {0, 0, 16, 16},
       {0, 184, 16, 200},
       {0, 142, 16, 184}},
      {"minimum length",
       false,
       true,
       200,
       10000,
       0,
       {0, 0, 16, 16},
       {0, 184, 16, 200},
       {0, 16, 16, 46}},
      {"no range fills the track",
       false,
       true,
       200,
       0,
       0,
       {0, 0, 16, 16},
       {0, 184, 16, 200},
       {0, 16, 16, 184}},
      {"too short for a thumb",
       false,
       true,
       20,
       600,
       0,
       {0, 0, 16, 10},
       {0, 10, 16, 20},
       {0, 0, 0, 0}},
      {"without button 1",
       false,
       false,
       200,
       600,
       300,
       {0, 0, 16, 0},
       {0, 184, 16, 200},
       {0, 69, 16, 115}},
      {"horizontal",
       true,
       true,
       200,
       600,
       600,
       {0, 0, 16, 16},
       {184, 0, 200, 16},
       {142, 0, 184, 16}},
  };
  for (const Case& c : cases) {
    ScrollBar bar;
    bar.SetAttribute(L"hor", c.horizontal ? L"true" : L"false");
    bar.SetAttribute(L"showbutton1", c.button1 ? L"true" : L"false");
    bar.SetAttribute(L"range", std::to_wstring(c.range));
    bar.SetAttribute(L"value", std::to_wstring(c.position));
    // Comes after the attributes, so the rectangles are read for the final range, position and
    // length. The bar is 16 pixels thick in both directions.
    bar.SetPos(c.horizontal ? RECT{0, 0, c.length, 16} : RECT{0, 0, 16, c.length});
    EXPECT_TRUE(SameRect(bar.GetButton1Rect(), c.button1Rect)) << c.what;
    EXPECT_TRUE(SameRect(bar.GetButton2Rect(), c.button2Rect)) << c.what;
    EXPECT_TRUE(SameRect(bar.GetThumbRect(), c.thumb)) << c.what;
  }
}

TEST(ScrollBarParts, RangeAndPositionStayConsistent) {
  ScrollBar bar;
  bar.SetPos(RECT{0, 0, 16, 200});
  bar.SetAttribute(L"value", L"500");
  // No range has been set yet, so the limit of 100 is the bar's default.
  EXPECT_EQ(bar.GetScrollPos(), 100) << "the value is kept within the range";
  bar.SetScrollRange(40);
  EXPECT_EQ(bar.GetScrollPos(), 40) << "a smaller range lowers the position";
  bar.SetScrollRange(-7);
  EXPECT_EQ(bar.GetScrollRange(), 0);
  EXPECT_EQ(bar.GetScrollPos(), 0);
  EXPECT_FALSE(bar.IsVisible()) << "range 0 hides the bar";
  bar.SetScrollRange(30);
  EXPECT_FALSE(bar.IsVisible()) << "an auto-hiding bar waits for the mouse";
  bar.SetAttribute(L"autohidescroll", L"false");
  // Passes through 0 so that the bar goes from no range to a range once more, this time with
  // auto-hiding off.
  bar.SetScrollRange(0);
  bar.SetScrollRange(30);
  EXPECT_TRUE(bar.IsVisible());
  // 168 * 200 / 230 is 146 in whole pixels, so the thumb runs from 16 to 162. The position is
  // still 0 from when the range was last 0.
  EXPECT_TRUE(SameRect(bar.GetThumbRect(), RECT{0, 16, 16, 162})) << "parts follow the range";
}

// A free-standing vertical bar at the window's left edge, 100 pixels high.
class FreeScrollBar : public ScrollWindowFixture {
 protected:
  void SetUp() override {
    ScrollWindowFixture::SetUp();
    bar_ = new ScrollBar();
    bar_->SetAttribute(L"height", L"100");
    bar_->SetAttribute(L"range", L"1000");
    bar_->SetAttribute(L"autohidescroll", L"false");
    root_->Add(bar_);
    ArrangeRoot();
    // The y values in the tests depend on this: buttons at 0 to 16 and 84 to 100, and between them
    // a track of 68 pixels with a thumb of the minimum length 30.
    ASSERT_TRUE(SameRect(bar_->GetPos(true), RECT{0, 0, 16, 100}));
  }
  ScrollBar* bar_ = nullptr;  // owned by the root
};

TEST_F(FreeScrollBar, PressesMoveByALineOrByTheBarLength) {
  struct Step {
    const char* what;
    int y;
    int position;
  };
  // The steps build on each other. A button moves by 8 and the track by the bar's length of 100,
  // so 8 becomes 108. The thumb then starts at 16 + 38 * 108 / 1000 = 20, which is why y 17 lies
  // before it and pages back to 8.
  const Step steps[] = {
      {"button 2", 90, 8},          {"button 2", 90, 16},        {"button 1", 5, 8},
      {"after the thumb", 70, 108}, {"before the thumb", 17, 8}, {"button 1", 5, 0},
      {"button 1 at 0", 5, 0},
  };
  for (const Step& s : steps) {
    Press(8, s.y);
    Release(8, s.y);
    EXPECT_EQ(bar_->GetScrollPos(), s.position) << s.what;
  }
  EXPECT_EQ(bar_->GetButton1State(), kControlStateNormal) << "a released button is not pushed";
  bar_->SetEnabled(false);
  EXPECT_EQ(bar_->GetThumbState(), kControlStateDisabled);
  Press(8, 90);
  Release(8, 90);
  EXPECT_EQ(bar_->GetScrollPos(), 0) << "a disabled bar ignores presses";
}

TEST_F(FreeScrollBar, AHeldButtonRepeatsFromThreeHundredMillisecondsEveryFifty) {
  Press(8, 90);
  EXPECT_EQ(bar_->GetButton2State(), kControlStatePushed);
  // The press itself has already moved the bar to 8. The ticks up to 250 ms change nothing, and
  // from 300 ms on each adds another 8.
  const std::pair<int64_t, int> ticks[] = {{50, 8},  {100, 8},  {150, 8},  {200, 8},
                                           {250, 8}, {300, 16}, {350, 24}, {400, 32}};
  for (const auto& [ms, position] : ticks) {
    At(ms);
    EXPECT_EQ(bar_->GetScrollPos(), position) << ms << " ms";
  }
  Release(8, 90);
  EXPECT_EQ(bar_->GetButton2State(), kControlStateNormal);
  // Two more ticks at the repeat interval would have brought 40 and 48 if the hold were still on.
  At(450);
  At(500);
  EXPECT_EQ(bar_->GetScrollPos(), 32) << "the release stops the repeats";
}

TEST_F(FreeScrollBar, DisablingTheBarDuringAHoldOrADragStopsIt) {
  const std::pair<const char*, int> presses[] = {{"button 2", 90}, {"thumb", 30}};
  for (const auto& [what, y] : presses) {
    bar_->SetEnabled(true);
    bar_->SetScrollPos(0);
    Press(8, y);
    Move(8, y + 20);
    // 8 for the button, whose press acts at once, and 0 for the thumb, whose drag still waits for
    // a tick.
    const int64_t held = bar_->GetScrollPos();
    bar_->SetEnabled(false);
    // Runs well past the first repeat at 300 ms, so a hold or drag still going would change the
    // position.
    RunTimersUntil(window_->timers().NowMs() + 500);
    EXPECT_EQ(bar_->GetScrollPos(), held) << what;
    Release(8, y + 20);
  }
}

TEST_F(FreeScrollBar, TheThumbFollowsADragOnTheNextTick) {
  bar_->SetScrollRange(600);  // thumb 30 long at 16; 38 pixels of travel
  Press(8, 30);
  EXPECT_EQ(bar_->GetThumbState(), kControlStatePushed);
  Move(8, 49);
  EXPECT_EQ(bar_->GetScrollPos(), 0) << "not before the timer";
  At(50);
  // The pointer moved 19 of the 38 pixels of travel: 19 * 600 / 38 = 300.
  EXPECT_EQ(bar_->GetScrollPos(), 300);
  Move(8, 500);
  At(100);
  EXPECT_EQ(bar_->GetScrollPos(), 600) << "clamped";
  // Pixel 60 is inside the bar though the drag went to 500, so the thumb ends hot and not normal.
  Release(8, 60);
  EXPECT_EQ(bar_->GetThumbState(), kControlStateHot) << "released over the bar";
  EXPECT_FALSE(bar_->IsMouseFocused());
}

// A box holding 300 pixels of content in a 100 x 100 view, with its bar shown; it counts the
// line steps down that its bar asks for.
class CountingBox : public ScrollableBox {
 public:
  CountingBox() : ScrollableBox(std::make_unique<VLayout>()) {}
  // Counts the request and then carries it out, so a test can check the steps asked for as well as
  // the scrolling they cause.
  void LineDown(int distance, bool animate) override {
    ++lineDowns;
    ScrollableBox::LineDown(distance, animate);
  }
  int lineDowns = 0;
};

class OwnedScrollBar : public ScrollWindowFixture {
 protected:
  void SetUp() override {
    ScrollWindowFixture::SetUp();
    box_ = new CountingBox();
    box_->SetAttribute(L"width", L"100");
    box_->SetAttribute(L"height", L"100");
    box_->SetAttribute(L"vscrollbar", L"true");
    for (int i = 0; i < 3; ++i) {
      auto* child = new Control();
      child->SetAttribute(L"height", L"100");
      box_->Add(child);
    }
    root_->Add(box_);
    ArrangeRoot();
    bar_ = box_->GetVerticalScrollBar();
    // Three children of 100 pixels in a view of 100 leave 200 to scroll.
    ASSERT_EQ(bar_->GetScrollRange(), 200);
    // The bar hides itself until the mouse comes, and the tests need it in place for their first
    // press.
    bar_->SetVisible(true);
    ASSERT_TRUE(SameRect(bar_->GetPos(true), RECT{84, 0, 100, 100}));
  }
  int ScrollY() const { return box_->GetScrollPos().cy; }

  CountingBox* box_ = nullptr;  // owned by the root
  ScrollBar* bar_ = nullptr;    // owned by the box
};

TEST_F(OwnedScrollBar, HoldingButtonTwoStepsTheOwnerOnceThenRepeats) {
  Press(92, 92);
  EXPECT_EQ(box_->lineDowns, 1);
  EXPECT_EQ(window_->GetFocusControl(), box_) << "the owner takes the focus";
  // The same rhythm as for the free bar, but counted in calls to LineDown: the scrolling is
  // animated, so the position would lag behind the requests.
  const std::pair<int64_t, int> ticks[] = {{50, 1},  {100, 1}, {150, 1}, {200, 1},
                                           {250, 1}, {300, 2}, {350, 3}};
  for (const auto& [ms, steps] : ticks) {
    At(ms);
    EXPECT_EQ(box_->lineDowns, steps) << ms << " ms";
  }
  Release(92, 92);
  At(400);
  At(450);
  EXPECT_EQ(box_->lineDowns, 3);
  // Gives the animation time to finish before the position is read; three steps of 30 pixels make
  // 90.
  RunTimersUntil(2000);
  EXPECT_EQ(ScrollY(), 90) << "three animated line steps";
}

TEST_F(OwnedScrollBar, ATrackPressPagesAndADragScrollsTheOwner) {
  Press(92, 70);  // below the thumb (16 .. 46)
  Release(92, 70);
  EXPECT_EQ(ScrollY(), 100);
  // Brings the thumb back to 16 .. 46, so that the press at y 20 lands on it and not on the track.
  box_->SetScrollPos(SIZE{0, 0});
  Press(92, 20);
  Move(92, 31);  // 11 pixels of 38 pixels of travel
  EXPECT_EQ(ScrollY(), 0);
  At(50);
  // 11 * 200 / 38 is 57.9, cut to 57.
  EXPECT_EQ(ScrollY(), 57);
  Release(92, 31);
}

TEST_F(OwnedScrollBar, AScrollHandlerThatDeletesTheBarEndsItsPress) {
  box_->GetCodeEventHandlers()[kEventScrollChange].push_back([this](EventArgs*) {
    // Deletes the bar while it is still handling the press that caused the scrolling, so the bar
    // must not touch its own members once the owner has scrolled.
    box_->EnableScrollBar(false, false);
    return true;
  });
  Press(92, 70);  // a page step below the thumb
  EXPECT_EQ(box_->GetVerticalScrollBar(), nullptr);
  EXPECT_EQ(window_->GetFocusControl(), box_);
  // bar_ points to a deleted bar from the press on, so the rest of the test goes through the
  // window and the box. The release and the timers must not reach the old bar either.
  Release(92, 70);
  RunTimersUntil(1000);
}

TEST_F(OwnedScrollBar, TheWheelOverTheBarScrollsTheOwner) {
  // One wheel notch towards the user, -120, moves the content by 120 pixels once the animation has
  // run.
  Wheel(92, 50, -120);
  RunTimersUntil(1000);
  EXPECT_EQ(ScrollY(), 120);
}

TEST_F(OwnedScrollBar, AnAutoHidingBarHidesWhenReleasedOutsideItsOwner) {
  // The owner is 100 pixels wide: x 50 is off the bar but still over the owner, so the bar stays,
  // while x 150 is outside both.
  for (const auto& [releaseX, visible] : {std::pair{50, true}, std::pair{150, false}}) {
    bar_->SetVisible(true);
    Press(92, 20);
    Release(releaseX, 20);
    EXPECT_EQ(bar_->IsVisible(), visible) << "released at " << releaseX;
  }
}

TEST_F(OwnedScrollBar, HidingTheBarRepaintsWhereItWas) {
  // Clears the area already waiting to be painted, so the update rectangle afterwards holds
  // nothing but the place of the hidden bar.
  window_->Validate();
  bar_->SetVisible(false);
  EXPECT_TRUE(SameRect(window_->UpdateRect(), RECT{84, 0, 100, 100}));
}

// Painting a 16 x 100 bar with solid images on a canvas.
class ScrollBarPaint : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    // The bytes run R, G, B, A from the lowest up, so red is 0xFF0000FF here, whereas the canvas
    // pixels compared in the test have red as 0xFFFF0000.
    const std::pair<const char*, uint32_t> images[] = {{"red.png", 0xFF0000FF},
                                                       {"green.png", 0xFF00FF00},
                                                       {"blue.png", 0xFFFF0000},
                                                       {"white.png", 0xFFFFFFFF}};
    for (const auto& [name, rgba] : images) {
      dir_.WriteFile(std::string("resources/themes/default/") + name, SolidPng(2, 2, rgba));
    }
  }
};

TEST_F(ScrollBarPaint, EachPartIsDrawnInItsPlaceForItsState) {
  constexpr uint32_t kRed = 0xFFFF0000;
  constexpr uint32_t kGreen = 0xFF00FF00;
  constexpr uint32_t kBlue = 0xFF0000FF;
  constexpr uint32_t kWhite = 0xFFFFFFFF;
  ScrollBar bar;
  bar.SetAttribute(L"bknormalimage", L"red.png");
  bar.SetAttribute(L"button1normalimage", L"green.png");
  bar.SetAttribute(L"button2normalimage", L"green.png");
  bar.SetAttribute(L"button2hotimage", L"white.png");
  bar.SetAttribute(L"thumbnormalimage", L"blue.png");
  bar.SetAttribute(L"railnormalimage", L"white.png");
  bar.SetAttribute(L"range", L"100");  // thumb 34 long
  bar.SetPos(RECT{0, 0, 16, 100});
  ASSERT_TRUE(SameRect(bar.GetThumbRect(), RECT{0, 16, 16, 50}));
  PaintCanvas canvas(16, 100);
  bar.PaintWithAlpha(canvas.get(), RECT{0, 0, 16, 100});
  // Read down the middle column, x 8. The grip is drawn over the thumb around its middle, (16 +
  // 50) / 2 = 33, so the thumb's own colour has to be sampled near its end.
  const std::pair<int, uint32_t> normal[] = {
      {8, kGreen},   // button 1
      {18, kBlue},   // the thumb's end, outside its grip
      {33, kWhite},  // the grip at the thumb's middle
      {60, kRed},    // the track
      {92, kGreen},  // button 2
  };
  for (const auto& [y, color] : normal) EXPECT_EQ(canvas.Pixel(8, y), color) << "at y " << y;

  EventArgs enter;
  enter.type = kEventMouseEnter;
  enter.sender = &bar;
  // The event goes straight to the bar, since there is no window to send it. It makes button 2 hot
  // without any pointer position being set.
  bar.DispatchEvent(enter);
  ASSERT_EQ(bar.GetButton2State(), kControlStateHot);
  // Removes the first paint, so that the colours found below come from the second one alone.
  canvas.get()->Clear();
  bar.PaintWithAlpha(canvas.get(), RECT{0, 0, 16, 100});
  EXPECT_EQ(canvas.Pixel(8, 92), kWhite) << "the hot image of button 2";
  EXPECT_EQ(canvas.Pixel(8, 8), kGreen) << "button 1 falls back to its normal image";
}

}  // namespace
}  // namespace ui
