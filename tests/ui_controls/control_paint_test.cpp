/*
 * Paints controls into a small off-screen canvas and reads single pixels back. SetUp registers the
 * colour names the attributes use and clears the canvas to transparent, so a pixel of 0 means
 * nothing was drawn there. Tests that paint several times clear it in between where old pixels
 * could mislead. Animations and fades are driven by hand, by direct calls or test timers, so no
 * test waits for real time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tests/platform/image_fixtures.h"
#include "tests/ui_window/driven_timers.h"
#include "tests/ui_window/png_fixture.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/render/i_render_context.h"
#include "ui/render/i_render_factory.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;  // pixels as 0xAARRGGBB
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kMagenta = 0xFFFF00FF;
// The same colours for SolidPng, whose value holds the bytes R, G, B, A from the lowest up.
constexpr uint32_t kPngRed = 0xFF0000FF;
constexpr uint32_t kPngBlue = 0xFFFF0000;
constexpr uint32_t kPngMagenta = 0xFFFF00FF;

// A 40 x 30 canvas, transparent, that controls paint into.
class ControlPaint : public SkinFolderFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first, and Start before the factory is asked for a canvas.
    SkinFolderFixture::SetUp();
    Start();
    GlobalResources::SetTextColor(L"red", kRed);
    GlobalResources::SetTextColor(L"blue", kBlue);
    // Half transparent, for the test that tells opaque fills from translucent ones.
    GlobalResources::SetTextColor(L"glass", 0x80FF0000);
    canvas_ = GlobalResources::GetRenderFactory()->CreateRenderContext();
    canvas_->Resize(40, 30, true);
    canvas_->Clear();
  }
  void TearDown() override {
    // Released before the base fixture tears down the resources whose factory made it.
    canvas_.reset();
    SkinFolderFixture::TearDown();
  }
  // Rows follow each other without padding, four bytes a pixel: (15, 15) starts at byte (15 * 40 +
  // 15) * 4 = 2460. There is no range check, so x must stay below 40 and y below 30.
  uint32_t Pixel(int x, int y) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, canvas_->GetBits() + (y * canvas_->GetWidth() + x) * 4, 4);
    return pixel;
  }

  std::unique_ptr<IRenderContext> canvas_;
};

TEST_F(ControlPaint, AlphaDecidesWhetherAndHowStronglyTheControlIsDrawn) {
  // Colour is stored multiplied by alpha: red at alpha 128 reads back with 0x80 in both the alpha
  // and the red byte. An alpha of 0 draws nothing.
  const std::pair<int, uint32_t> cases[] = {{255, kRed}, {0, 0u}, {128, 0x80800000}};
  for (const auto& [alpha, expected] : cases) {
    canvas_->Clear();
    Control control;
    control.SetPos(RECT{10, 10, 30, 20});
    control.SetAttribute(L"bkcolor", L"red");
    control.SetAlpha(alpha);
    control.PaintWithAlpha(canvas_.get(), RECT{0, 0, 40, 30});
    // One step of tolerance allows for rounding in the blend.
    EXPECT_NEAR(static_cast<int>(Pixel(15, 15) >> 24), static_cast<int>(expected >> 24), 1)
        << alpha;
    EXPECT_NEAR(static_cast<int>((Pixel(15, 15) >> 16) & 0xFF),
                static_cast<int>((expected >> 16) & 0xFF), 1)
        << alpha;
    EXPECT_EQ(Pixel(5, 5), 0u) << alpha;  // outside the control
  }
}

// The dirty part ends at 10, so the point (30, 20) is inside the control but outside that part. It
// stays empty for red and is painted for glass.
TEST_F(ControlPaint, OpaqueColourFillsTheDirtyPartTranslucentColourTheWholeControl) {
  const std::pair<const wchar_t*, bool> cases[] = {{L"red", false}, {L"glass", true}};
  for (const auto& [colour, whole] : cases) {
    canvas_->Clear();
    Control control;
    control.SetPos(RECT{0, 0, 40, 30});
    control.SetAttribute(L"bkcolor", colour);
    control.Paint(canvas_.get(), RECT{0, 0, 10, 10});
    EXPECT_NE(Pixel(5, 5), 0u) << colour;
    EXPECT_EQ(Pixel(30, 20) != 0, whole) << colour;
  }
}

TEST_F(ControlPaint, BordersSitInsideTheControl) {
  struct Case {
    const wchar_t* name;
    const wchar_t* value;
    std::vector<std::pair<POINT, bool>> pixels;  // point, drawn
  };
  // The control covers x 10 to 29 and y 10 to 19, as the right and bottom edges are exclusive. A
  // left border of 3 fills columns 10 to 12, and a bottom border of 2 fills rows 18 and 19. The
  // points just beyond must stay free.
  const Case cases[] = {
      {L"bordersize",
       L"1",
       {{{10, 10}, true},
        {{29, 10}, true},
        {{10, 19}, true},
        {{30, 10}, false},
        {{15, 15}, false}}},
      {L"leftbordersize",
       L"3",
       {{{10, 15}, true}, {{12, 15}, true}, {{13, 15}, false}, {{15, 10}, false}}},
      {L"bottombordersize", L"2", {{{15, 19}, true}, {{15, 18}, true}, {{15, 17}, false}}},
  };
  for (const Case& c : cases) {
    canvas_->Clear();
    Control control;
    control.SetPos(RECT{10, 10, 30, 20});
    control.SetAttribute(L"bordercolor", L"blue");
    control.SetAttribute(c.name, c.value);
    control.PaintWithAlpha(canvas_.get(), RECT{0, 0, 40, 30});
    for (const auto& [point, drawn] : c.pixels) {
      EXPECT_EQ(Pixel(point.x, point.y) == kBlue, drawn)
          << c.name << " at " << point.x << "," << point.y;
    }
  }
}

TEST_F(ControlPaint, AnImageThatCannotBeLoadedIsNotTriedAgain) {
  dir_.WriteFile("resources/themes/default/dot.png", SolidPng(4, 4, kPngRed));
  Control control;
  control.SetPos(RECT{0, 0, 40, 30});
  control.SetAttribute(L"bkimage", L"missing.png");
  control.PaintWithAlpha(canvas_.get(), RECT{0, 0, 40, 30});
  // The failed load empties the file name, so a later paint has nothing left to look up. Setting
  // the attribute again brings images back, as the next steps show.
  EXPECT_EQ(control.GetBkImageData().attribute.file, L"");
  EXPECT_EQ(Pixel(1, 1), 0u);

  control.SetAttribute(L"bkimage", L"file='dot.png' dest='2,2,6,6'");
  control.PaintWithAlpha(canvas_.get(), RECT{0, 0, 40, 30});
  // The destination ends before 6, so (3, 3) is covered and (7, 7) is not.
  EXPECT_EQ(Pixel(3, 3), kRed);
  EXPECT_EQ(Pixel(7, 7), 0u);
}

TEST_F(ControlPaint, StateImagesFollowTheStateWithTheirFallbacks) {
  // In this byte order the value is blue, and the hot image below adds red to make magenta.
  dir_.WriteFile("resources/themes/default/normal.png", SolidPng(2, 2, 0xFFFF0000));
  dir_.WriteFile("resources/themes/default/hot.png", SolidPng(2, 2, 0xFFFF0000 | 0xFF));
  // There is no pushed or disabled image: pushed falls back to the hot one and disabled to the
  // normal one.
  const std::pair<const wchar_t*, uint32_t> cases[] = {{L"normal", 0xFF0000FF},
                                                       {L"hot", 0xFFFF00FF},
                                                       {L"pushed", 0xFFFF00FF},
                                                       {L"disabled", 0xFF0000FF}};
  for (const auto& [state, expected] : cases) {
    canvas_->Clear();
    Control control;
    control.SetPos(RECT{0, 0, 40, 30});
    control.SetAttribute(L"normalimage", L"normal.png");
    control.SetAttribute(L"hotimage", L"hot.png");
    control.SetAttribute(L"state", state);
    control.PaintWithAlpha(canvas_.get(), RECT{0, 0, 40, 30});
    // The image is only 2 x 2, so this point also shows that it is stretched over the control.
    EXPECT_EQ(Pixel(20, 15), expected) << state;
  }
}

// A background of three frames (delays 0, 3 and 8 hundredths) played by hand: each call of
// StartAnimatedBackground is what a tick of its frame timer does.
TEST_F(ControlPaint, AnAnimatedBackgroundStopsOnItsLastFrameAfterItsPlayCount) {
  const fixtures::GifFrame frame0{std::vector<uint8_t>(4, 0), 0, -1};
  const fixtures::GifFrame frame1{std::vector<uint8_t>(4, 1), 3, -1};
  const fixtures::GifFrame frame2{std::vector<uint8_t>(4, 0), 8, -1};
  // Colour 0 is red and colour 1 is blue, so the first and last frames are red and the middle one
  // is blue.
  const fixtures::Bytes gif =
      fixtures::EncodeGif(2, 2, {0xFF0000, 0x0000FF}, {frame0, frame1, frame2});
  dir_.WriteFile("resources/themes/default/spin.gif", std::string(gif.begin(), gif.end()));
  Control control;
  control.SetPos(RECT{0, 0, 40, 30});
  control.SetAttribute(L"bkimage", L"file='spin.gif' playcount='2'");
  int stops = 0;
  control.GetAnimationStopHandlers()[1].push_back([&stops, &control](EventArgs* event) {
    // Adds 100 for a wrong sender or type, so a total of 1 means one correct call.
    stops += event->sender == &control && event->type == kEventNone ? 1 : 100;
    return true;
  });

  control.PaintWithAlpha(canvas_.get(), RECT{0, 0, 40, 30});  // the first paint starts it
  Image& bk = control.GetBkImageData();
  ASSERT_NE(bk.cache, nullptr);
  // Stops here if a frame is lost, since the frame numbers below count on three.
  ASSERT_EQ(bk.cache->frames.size(), 3u);
  EXPECT_TRUE(bk.animating);
  EXPECT_EQ(bk.currentFrame, 0);
  std::vector<int> frames;
  for (int tick = 0; tick < 5; ++tick) {
    control.StartAnimatedBackground();
    frames.push_back(bk.currentFrame);
  }
  // The paint shows frame 0. Two ticks reach frame 2, the third wraps to 0 and ends the first
  // loop, and two more reach frame 2 again.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1, 2}));
  EXPECT_TRUE(bk.animating);
  EXPECT_EQ(stops, 0);
  // A sixth tick would wrap a second time, but the play count is 2: the animation stays on frame 2
  // and calls the stop handler.
  control.StartAnimatedBackground();  // the second loop ends
  EXPECT_FALSE(bk.animating);
  EXPECT_EQ(bk.currentFrame, 2);
  EXPECT_EQ(stops, 1);
  // Automatic play is switched off at the end; otherwise the next paint would start the animation
  // again.
  EXPECT_FALSE(control.IsBkAutoPlay());

  control.PaintWithAlpha(canvas_.get(), RECT{0, 0, 40, 30});  // no restart: it stays still
  EXPECT_FALSE(bk.animating);
  EXPECT_EQ(Pixel(5, 5), kRed);  // the last frame is drawn
}

// The hot colour fades in over the normal one while the pointer is over the control.
TEST_F(ControlPaint, TheHoverFadeBlendsTheHotColourOverTheNormalOne) {
  // Replaces the real timers, so PollAt decides how far the fade has come.
  InstalledDrivenTimers timers;
  Control control;
  control.SetPos(RECT{10, 10, 30, 20});
  control.SetAttribute(L"normalcolor", L"red");
  control.SetAttribute(L"hotcolor", L"blue");
  control.SendEvent(kEventMouseEnter);
  timers.PollAt(100);
  const int hotAlpha = control.GetHotAlpha();
  // The fade must be clearly under way but not finished, or the blend below would prove nothing.
  ASSERT_GT(hotAlpha, 20);
  ASSERT_LT(hotAlpha, 235);
  control.PaintWithAlpha(canvas_.get(), RECT{0, 0, 40, 30});
  const uint32_t pixel = Pixel(15, 15);
  // The normal colour is drawn in full and the hot one over it with the hot alpha. At 102, for
  // example, blue would be 102 and red 255 - 102 = 153.
  EXPECT_NEAR(static_cast<int>(pixel & 0xFF), hotAlpha, 2);                // blue
  EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 255 - hotAlpha, 2);  // red
  // Late enough for the fade to be complete, so the hot colour alone is left.
  timers.PollAt(250);
  canvas_->Clear();
  control.PaintWithAlpha(canvas_.get(), RECT{0, 0, 40, 30});
  EXPECT_EQ(Pixel(15, 15), kBlue);
}

TEST_F(ControlPaint, HidingTheParentBoxStopsAnAnimatedBackgroundOnItsCurrentFrame) {
  const fixtures::GifFrame frame{std::vector<uint8_t>(4, 0), 5, -1};
  const fixtures::Bytes gif = fixtures::EncodeGif(2, 2, {0xFF0000, 0x0000FF}, {frame, frame});
  dir_.WriteFile("resources/themes/default/spin.gif", std::string(gif.begin(), gif.end()));
  Box box;
  auto* control = new Control;
  box.Add(control);
  control->SetPos(RECT{0, 0, 40, 30});
  control->SetAttribute(L"bkimage", L"spin.gif");
  control->PaintWithAlpha(canvas_.get(), RECT{0, 0, 40, 30});
  Image& bk = control->GetBkImageData();
  ASSERT_TRUE(bk.animating);
  // One tick by hand moves from frame 0 to 1, which makes a stop in place different from a reset
  // to the start.
  control->StartAnimatedBackground();
  // Hides the parent and not the control, so the box has to pass the change on to its child.
  box.SetVisible(false);
  EXPECT_FALSE(bk.animating);
  EXPECT_EQ(bk.currentFrame, 1);
}

}  // namespace
}  // namespace ui
