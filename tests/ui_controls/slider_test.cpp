// Sliders: the thumb and fill geometry, their painting inside the progress bar padding, and
// in a real headless window the drag, release, wheel and valuechange behaviour driven by
// posted mouse messages.
#include "ui/controls/slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/ui_controls/control_window_fixture.h"
#include "tests/ui_controls/paint_canvas.h"
#include "tests/ui_controls/scoped_dpi.h"
#include "tests/ui_window/png_fixture.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"
#include "ui/controls/scrollable_box.h"
#include "ui/controls/vlayout.h"
#include "ui/window/event_args.h"
#include "ui/window/global_resources.h"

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
class SliderPaint : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    GlobalResources::SetTextColor(L"red", kRed);
    dir_.WriteFile("resources/themes/default/thumb.png", SolidPng(10, 10, kPngGreen));
    dir_.WriteFile("resources/themes/default/pushed.png", SolidPng(10, 10, kPngBlue));
    canvas_ = std::make_unique<PaintCanvas>(220, 30);
  }
  void TearDown() override {
    canvas_.reset();
    SkinFolderFixture::TearDown();
  }

  std::unique_ptr<PaintCanvas> canvas_;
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
    canvas_->get()->Clear();
    Slider slider;
    slider.SetPos(RECT{0, 0, 210, 20});
    slider.SetAttribute(L"progresscolor", L"red");
    slider.SetAttribute(L"thumbnormalimage", c.normalImage);
    slider.SetAttribute(L"thumbpushedimage", c.pushedImage);
    slider.SetAttribute(L"progressbarpadding", c.padding);
    slider.SetValue(50);
    slider.SetMouseFocused(c.pressed);
    slider.PaintWithAlpha(canvas_->get(), RECT{0, 0, 220, 30});
    for (const auto& [point, expected] : c.pixels) {
      EXPECT_EQ(canvas_->Pixel(point.x, point.y), expected)
          << c.padding << " pressed " << c.pressed << " at " << point.x << "," << point.y;
    }
    EXPECT_TRUE(SameRect(slider.GetPos(true), RECT{0, 0, 210, 20}));  // restored after painting
  }
}

// A 400 x 100 window with a slider at its top-left; the root records the type of every event
// of a descendant that reaches it, and the slider's valuechange events are counted.
class SliderWindow : public ControlWindowFixture<Box> {
 protected:
  void SetUp() override {
    ControlWindowFixture::SetUp();
    root_->GetCodeBubbledHandlers()[kEventAll].push_back([this](EventArgs* event) {
      if (event->sender != root_) parentSaw_.push_back(event->type);
      return true;
    });
  }

  // A slider of 210 x 20 (or 20 x 90 when vertical) at value 50.
  Slider* Place(bool horizontal = true) {
    root_->RemoveAll();
    auto slider = std::make_unique<Slider>();
    Slider* raw = slider.get();
    raw->SetAttribute(L"width", horizontal ? L"210" : L"20");
    raw->SetAttribute(L"height", horizontal ? L"20" : L"90");
    raw->SetHorizontal(horizontal);
    raw->SetValue(50);
    changes_ = 0;
    raw->GetCodeEventHandlers()[kEventValueChange].push_back([this, raw](EventArgs* event) {
      changes_ += event->sender == raw ? 1 : 100;
      return true;
    });
    EXPECT_TRUE(root_->Add(slider.release()));
    ArrangeRoot();
    parentSaw_.clear();
    return raw;
  }
  void PostAt(UINT msg, WPARAM wParam, int x, int y) {
    PostMessageW(window_->GetHWND(), msg, wParam, MAKELPARAM(x, y));
    PumpMessages();
  }
  void Wheel(short delta, int x, int y) {
    POINT screen{x, y};
    ClientToScreen(window_->GetHWND(), &screen);
    PostAt(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), screen.x, screen.y);
  }
  bool ParentSaw(int type) const {
    return std::find(parentSaw_.begin(), parentSaw_.end(), type) != parentSaw_.end();
  }

  int changes_ = 0;
  std::vector<int> parentSaw_;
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
      {false, {10, 10}, {10, 25}, 75},  // (85 - 25) * 100 / 80
      {false, {10, 10}, {10, 87}, 0},   // the bottom is the minimum
      {false, {10, 10}, {10, 3}, 100},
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

// A column scrolled down by 80 with the slider 100 pixels into its content: the slider shows at
// window rows 20 to 40 and its thumb at rows 25 to 35.
TEST_F(SliderWindow, InAScrolledBoxThePointerCountsInContentCoordinates) {
  auto* column = new ScrollableBox(std::make_unique<VLayout>());
  column->SetAttribute(L"width", L"400");
  column->SetAttribute(L"height", L"100");
  column->EnableScrollBar(true, false);
  auto* above = new Control();
  above->SetAttribute(L"height", L"100");
  auto* slider = new Slider();
  slider->SetAttribute(L"width", L"210");
  slider->SetAttribute(L"height", L"20");
  slider->SetValue(50);
  auto* below = new Control();
  below->SetAttribute(L"height", L"200");
  ASSERT_TRUE(column->Add(above));
  ASSERT_TRUE(column->Add(slider));
  ASSERT_TRUE(column->Add(below));
  ASSERT_TRUE(root_->Add(column));
  ArrangeRoot();
  column->SetScrollPos(SIZE{0, 80});
  ASSERT_EQ(slider->GetScrollOffset().cy, 80);

  PostAt(WM_LBUTTONDOWN, MK_LBUTTON, 105, 30);
  EXPECT_TRUE(slider->IsMouseFocused());
  PostAt(WM_MOUSEMOVE, MK_LBUTTON, 155, 30);
  EXPECT_DOUBLE_EQ(slider->GetValue(), 75);
  PostAt(WM_LBUTTONUP, 0, 155, 30);
  EXPECT_FALSE(slider->IsMouseFocused());
  EXPECT_DOUBLE_EQ(slider->GetValue(), 75);
}

}  // namespace
}  // namespace ui
