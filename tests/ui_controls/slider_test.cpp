// Sliders: the thumb and fill geometry, their painting inside the progress bar padding, and
// in a real headless window the drag, release, wheel and valuechange behaviour driven by
// posted mouse messages.
#include "ui/controls/slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/ui_controls/canvas_fixture.h"
#include "tests/ui_controls/control_window_fixture.h"
#include "tests/ui_controls/scoped_dpi.h"
#include "tests/ui_window/png_fixture.h"
#include "ui/window/event_args.h"

namespace ui {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;  // pixels as 0xAARRGGBB
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
// The same colours for SolidPng, whose value holds the bytes R, G, B, A from the lowest up.
constexpr uint32_t kPngGreen = 0xFF00FF00;
constexpr uint32_t kPngBlue = 0xFFFF0000;

TEST(SliderGeometry, TheThumbSitsAtTheValueAndTheFillEndsAtItsCentre) {
  struct Case {
    bool horizontal;
    RECT pos;
    double value;
    RECT thumb;
    LONG fillEdge;  // right of the fill (horizontal) or its top (vertical), control-relative
  };
  const Case cases[] = {
      {true, {0, 0, 210, 20}, 50, {100, 5, 110, 15}, 105},
      {true, {10, 30, 220, 50}, 0, {10, 35, 20, 45}, 5},
      {true, {10, 30, 220, 50}, 100, {210, 35, 220, 45}, 205},
      {true, {0, 0, 213, 20}, 33, {66, 5, 76, 15}, 72},  // 66.99 and 72.49, truncated
      {false, {0, 0, 20, 210}, 50, {5, 100, 15, 110}, 105},
      {false, {0, 0, 20, 210}, 100, {5, 0, 15, 10}, 5},
      {false, {0, 0, 20, 210}, 0, {5, 200, 15, 210}, 205},
  };
  for (const Case& c : cases) {
    Slider slider;
    slider.SetPos(c.pos);
    slider.SetHorizontal(c.horizontal);
    slider.SetValue(c.value);
    EXPECT_TRUE(SameRect(slider.GetThumbRect(), c.thumb))
        << c.horizontal << " " << c.value << ": " << slider.GetThumbRect().left << ","
        << slider.GetThumbRect().top;
    const RECT fill = slider.GetProgressPos();
    EXPECT_EQ(c.horizontal ? fill.right : fill.top, c.fillEdge) << c.horizontal << " " << c.value;
  }
}

TEST(SliderGeometry, AttributesSetTheStepThumbAndPaddingScaledWithTheDpi) {
  Slider plain;
  EXPECT_EQ(plain.GetTextStyle(), 0x21u);
  EXPECT_EQ(plain.GetFixedHeight(), 12);
  EXPECT_EQ(plain.GetThumbSize().cx, 10);
  plain.SetAttribute(L"thumbsize", L"7");  // a missing number reads 0
  EXPECT_EQ(plain.GetThumbSize().cx, 7);
  EXPECT_EQ(plain.GetThumbSize().cy, 0);

  ScopedDpi dpi(150);
  Slider slider;
  EXPECT_EQ(slider.GetFixedHeight(), 18);
  slider.SetAttribute(L"step", L"5");
  slider.SetAttribute(L"thumbsize", L"10,12");
  slider.SetAttribute(L"progressbarpadding", L"2,4,2,4");
  slider.SetAttribute(L"max", L"20");  // progress attributes still apply
  EXPECT_EQ(slider.GetChangeStep(), 5);
  EXPECT_EQ(slider.GetThumbSize().cx, 15);
  EXPECT_EQ(slider.GetThumbSize().cy, 18);
  EXPECT_TRUE(SameRect(slider.GetProgressBarPadding(), RECT{3, 6, 3, 6}));
  EXPECT_EQ(slider.GetMaxValue(), 20);
}

// A 220 x 30 canvas; the slider is 210 x 20 at its top-left with a red fill and, where a case
// says so, a green normal thumb and a blue pushed one.
class SliderPaint : public CanvasFixture {
 protected:
  SliderPaint() : CanvasFixture(220, 30) {}

  void SetUp() override {
    CanvasFixture::SetUp();
    GlobalResources::SetTextColor(L"red", kRed);
    dir_.WriteFile("resources/themes/default/thumb.png", SolidPng(10, 10, kPngGreen));
    dir_.WriteFile("resources/themes/default/pushed.png", SolidPng(10, 10, kPngBlue));
  }
};

TEST_F(SliderPaint, TheFillStaysInsideThePaddingAndTheThumbShowsThePress) {
  struct Case {
    const wchar_t* padding;
    const wchar_t* normalImage;
    const wchar_t* pushedImage;
    bool pressed;
    std::vector<std::pair<POINT, uint32_t>> pixels;
  };
  const Case cases[] = {
      {L"0,0,0,0",
       L"thumb.png",
       L"pushed.png",
       false,
       {{{104, 2}, kRed}, {{105, 2}, 0u}, {{105, 10}, kGreen}}},
      {L"0,0,0,0",
       L"thumb.png",
       L"pushed.png",
       true,
       {{{105, 10}, kBlue}, {{99, 10}, kRed}, {{110, 10}, 0u}}},
      {L"0,0,0,0", L"thumb.png", L"", true, {{{105, 10}, kGreen}}},
      // Inside a padding of 10, 5 the fill ends at 10 + (180 / 2 + 5); no thumb hides its end.
      {L"10,5,10,5",
       L"",
       L"",
       false,
       {{{104, 6}, kRed}, {{105, 6}, 0u}, {{50, 2}, 0u}, {{5, 10}, 0u}, {{11, 14}, kRed}}},
  };
  for (const Case& c : cases) {
    canvas_->Clear();
    Slider slider;
    slider.SetPos(RECT{0, 0, 210, 20});
    slider.SetAttribute(L"progresscolor", L"red");
    slider.SetAttribute(L"thumbnormalimage", c.normalImage);
    slider.SetAttribute(L"thumbpushedimage", c.pushedImage);
    slider.SetAttribute(L"progressbarpadding", c.padding);
    slider.SetValue(50);
    slider.SetMouseFocused(c.pressed);
    slider.PaintWithAlpha(canvas_.get(), RECT{0, 0, 220, 30});
    for (const auto& [point, expected] : c.pixels) {
      EXPECT_EQ(Pixel(point.x, point.y), expected)
          << c.padding << " pressed " << c.pressed << " at " << point.x << "," << point.y;
    }
    EXPECT_TRUE(SameRect(slider.GetPos(true), RECT{0, 0, 210, 20}));  // restored after painting
  }
}

// A 300 x 300 window with a slider at its top-left, counting the slider's valuechange events.
class SliderWindow : public ControlWindowFixture {
 protected:
  SliderWindow() : ControlWindowFixture(RECT{100, 100, 400, 400}) {}

  // A slider of 210 x 20 (or 20 x 210 when vertical) at value 50.
  Slider* Place(bool horizontal = true) {
    root_->RemoveAll();
    auto slider = std::make_unique<Slider>();
    Slider* raw = slider.get();
    raw->SetAttribute(L"width", horizontal ? L"210" : L"20");
    raw->SetAttribute(L"height", horizontal ? L"20" : L"210");
    raw->SetHorizontal(horizontal);
    raw->SetValue(50);
    changes_ = 0;
    raw->GetCodeEventHandlers()[kEventValueChange].push_back([this, raw](EventArgs* event) {
      changes_ += event->sender == raw ? 1 : 100;
      return true;
    });
    AddToRoot(slider.release());
    return raw;
  }
  void PostAt(UINT msg, WPARAM wParam, int x, int y) { Post(msg, wParam, MAKELPARAM(x, y)); }
  void Wheel(short delta, int x, int y) {
    POINT screen{x, y};
    ClientToScreen(window_->GetHWND(), &screen);
    PostAt(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), screen.x, screen.y);
  }

  int changes_ = 0;
};

TEST_F(SliderWindow, DraggingTheThumbMovesTheValueAndTheReleaseRaisesOneValueChange) {
  Slider* slider = Place();
  PostAt(WM_LBUTTONDOWN, MK_LBUTTON, 105, 10);  // on the thumb
  EXPECT_TRUE(slider->IsMouseFocused());
  EXPECT_NE(slider->GetState(), kControlStatePushed);
  PostAt(WM_MOUSEMOVE, MK_LBUTTON, 155, 10);
  EXPECT_DOUBLE_EQ(slider->GetValue(), 75);   // (155 - 5) * 100 / 200
  PostAt(WM_MOUSEMOVE, MK_LBUTTON, 280, 10);  // past the end, outside the slider
  EXPECT_DOUBLE_EQ(slider->GetValue(), 100);
  EXPECT_EQ(changes_, 0);
  PostAt(WM_LBUTTONUP, 0, 56, 10);
  EXPECT_DOUBLE_EQ(slider->GetValue(), 25.5);
  EXPECT_EQ(changes_, 1);
  EXPECT_FALSE(slider->IsMouseFocused());
  PostAt(WM_MOUSEMOVE, 0, 150, 10);  // no longer dragging
  EXPECT_DOUBLE_EQ(slider->GetValue(), 25.5);
}

TEST_F(SliderWindow, APressOffTheThumbDoesNotDragButTheReleaseSetsTheValueThere) {
  struct Case {
    bool horizontal;
    POINT press, release;
    double value;
  };
  const Case cases[] = {
      {true, {20, 10}, {150, 10}, 72.5},
      {true, {20, 10}, {207, 10}, 100},  // within half a thumb of the right end
      {true, {20, 10}, {3, 10}, 0},
      {false, {10, 20}, {10, 55}, 75},  // (205 - 55) * 100 / 200
      {false, {10, 20}, {10, 207}, 0},  // the bottom is the minimum
      {false, {10, 20}, {10, 3}, 100},
  };
  for (const Case& c : cases) {
    Slider* slider = Place(c.horizontal);
    PostAt(WM_LBUTTONDOWN, MK_LBUTTON, c.press.x, c.press.y);
    EXPECT_FALSE(slider->IsMouseFocused());
    PostAt(WM_MOUSEMOVE, MK_LBUTTON, c.release.x, c.release.y);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 50);
    PostAt(WM_LBUTTONUP, 0, c.release.x, c.release.y);
    EXPECT_DOUBLE_EQ(slider->GetValue(), c.value)
        << c.horizontal << " release " << c.release.x << "," << c.release.y;
    EXPECT_EQ(changes_, 1);
  }
}

TEST_F(SliderWindow, TheWheelMovesByTheStepEvenWhenDisabled) {
  for (const bool enabled : {true, false}) {
    Slider* slider = Place();
    slider->SetAttribute(L"step", L"5");
    slider->SetEnabled(enabled);
    Wheel(120, 50, 10);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 55) << enabled;
    EXPECT_EQ(changes_, 1) << enabled;
    Wheel(-120, 50, 10);
    Wheel(-240, 50, 10);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 45) << enabled;
    EXPECT_EQ(changes_, 3) << enabled;

    // A disabled slider neither drags nor takes a release.
    PostAt(WM_LBUTTONDOWN, MK_LBUTTON, 95, 10);
    PostAt(WM_MOUSEMOVE, MK_LBUTTON, 150, 10);
    PostAt(WM_LBUTTONUP, 0, 150, 10);
    EXPECT_DOUBLE_EQ(slider->GetValue(), enabled ? 72.5 : 45) << enabled;
    EXPECT_EQ(changes_, enabled ? 4 : 3) << enabled;
  }
}

// The window never aims the mouse at a control without mouse, so the events are sent to it
// directly, as a control that forwards events would.
TEST_F(SliderWindow, ASliderWithoutMouseHandsMouseEventsToItsParent) {
  Slider* slider = Place();
  slider->SetAttribute(L"mouse", L"false");
  slider->SendEvent(kEventMouseScrollWheel, 120, 0, 0, POINT{50, 10});
  slider->SendEvent(kEventMouseButtonUp, 0, 0, 0, POINT{150, 10});
  EXPECT_DOUBLE_EQ(slider->GetValue(), 50);
  EXPECT_EQ(changes_, 0);
  EXPECT_TRUE(ParentSaw(kEventMouseScrollWheel));
  EXPECT_TRUE(ParentSaw(kEventMouseButtonUp));
  slider->SendEvent(kEventContextMenuRequest, 0, 0, 0, POINT{50, 10});
  EXPECT_FALSE(ParentSaw(kEventContextMenuRequest));  // a slider swallows the request
}

}  // namespace
}  // namespace ui
