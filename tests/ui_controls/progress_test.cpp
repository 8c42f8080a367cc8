// Progress bars and circle progress bars painted into a render context and read back from its
// pixels: range repair and clamping, horizontal and vertical fills, the stretched or revealed
// fore image, the ring's value arc, its gradient and the indicator carried along the ring.
#include "ui/controls/progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/platform/image_fixtures.h"
#include "tests/ui_controls/control_window_fixture.h"
#include "tests/ui_controls/paint_canvas.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"
#include "ui/controls/circle_progress.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;  // pixels and colours as 0xAARRGGBB
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;

// A PNG whose pixels are `first` up to `split` (columns, or rows when `byRows`) and `second`
// from there; colours as 0xAARRGGBB.
std::string SplitPng(int width, int height, int split, bool byRows, uint32_t first,
                     uint32_t second) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = (byRows ? y : x) < split ? first : second;
      rgba.insert(rgba.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                               static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 24)});
    }
  }
  const fixtures::Bytes png = fixtures::EncodePng(width, height, PNG_FORMAT_RGBA, rgba.data());
  return std::string(png.begin(), png.end());
}

// A 60 x 60 transparent canvas that the bars paint into.
class ProgressPaint : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    GlobalResources::SetTextColor(L"red", kRed);
    GlobalResources::SetTextColor(L"blue", kBlue);
    GlobalResources::SetTextColor(L"black", 0);
    canvas_ = std::make_unique<PaintCanvas>(60, 60);
  }
  void TearDown() override {
    canvas_.reset();
    SkinFolderFixture::TearDown();
  }
  uint32_t Pixel(int x, int y) const { return canvas_->Pixel(x, y); }
  bool Reddish(int x, int y) const {
    const uint32_t p = Pixel(x, y);
    return (p >> 24) > 128 && ((p >> 16) & 0xFF) > (p & 0xFF);
  }
  bool Bluish(int x, int y) const {
    const uint32_t p = Pixel(x, y);
    return (p >> 24) > 128 && (p & 0xFF) > ((p >> 16) & 0xFF);
  }
  void Paint(Control& control) {
    canvas_->get()->Clear();
    control.PaintWithAlpha(canvas_->get(), RECT{0, 0, 60, 60});
  }

  std::unique_ptr<PaintCanvas> canvas_;
};

TEST_F(ProgressPaint, PaintingRepairsTheRangeAndClampsTheStoredValue) {
  struct Case {
    int min, max;
    double value;
    int paintedMax;
    double paintedValue;
  };
  const Case cases[] = {
      {0, 100, 150, 100, 100}, {0, 100, -5, 100, 0}, {0, 100, 42.5, 100, 42.5},
      {10, 10, 50, 11, 11},    {20, 10, 5, 21, 20},
  };
  for (const Case& c : cases) {
    Progress progress;
    progress.SetPos(RECT{0, 0, 40, 12});
    progress.SetMinValue(c.min);
    progress.SetMaxValue(c.max);
    progress.SetValue(c.value);
    EXPECT_EQ(progress.GetValue(), c.value);  // setting does not clamp
    Paint(progress);
    EXPECT_EQ(progress.GetMaxValue(), c.paintedMax) << c.min << ".." << c.max;
    EXPECT_EQ(progress.GetValue(), c.paintedValue) << c.min << ".." << c.max << " " << c.value;
  }
}

TEST_F(ProgressPaint, AttributesSetTheBar) {
  Progress progress;
  EXPECT_EQ(progress.GetTextStyle(), 0x21u);
  EXPECT_EQ(progress.GetFixedHeight(), 12);
  EXPECT_EQ(progress.GetFixedWidth(), kSizeAuto);
  progress.SetAttribute(L"value", L"33.9");
  progress.SetAttribute(L"min", L"-5x");
  progress.SetAttribute(L"max", L"abc");
  progress.SetAttribute(L"progresscolor", L" \t red");
  progress.SetAttribute(L"hor", L"TRUE");
  progress.SetAttribute(L"isstretchfore", L"false");
  EXPECT_EQ(progress.GetValue(), 33);
  EXPECT_EQ(progress.GetMinValue(), -5);
  EXPECT_EQ(progress.GetMaxValue(), 0);
  EXPECT_EQ(progress.GetProgressColor(), L"red");
  EXPECT_FALSE(progress.IsHorizontal());  // only "true" is true
  EXPECT_FALSE(progress.IsStretchForeImage());
  progress.SetAttribute(L"text", L"half");  // label attributes still apply
  EXPECT_EQ(progress.GetText(), L"half");
}

TEST_F(ProgressPaint, TheFillColourCoversTheValuesShareFromTheLeftOrTheBottom) {
  struct Case {
    bool horizontal;
    RECT pos;
    const wchar_t* color;
    POINT lastFilled;  // the filled pixel next to the edge of the fill
    POINT firstEmpty;
  };
  const Case cases[] = {
      {true, {0, 0, 60, 10}, L"red", {14, 5}, {15, 5}},      // 25 % of 60
      {false, {0, 0, 10, 10}, L"red", {5, 7}, {5, 6}},       // top of the fill 7.5, truncated
      {false, {5, 20, 15, 60}, L"red", {10, 50}, {10, 49}},  // offset: 40 high, top at 30
      {true, {0, 0, 60, 10}, L"missing", {-1, -1}, {0, 5}},  // unknown name: nothing
      {true, {0, 0, 60, 10}, L"black", {-1, -1}, {0, 5}},    // colour 0: nothing
  };
  for (const Case& c : cases) {
    Progress progress;
    progress.SetPos(c.pos);
    progress.SetHorizontal(c.horizontal);
    progress.SetProgressColor(c.color);
    progress.SetValue(25);
    Paint(progress);
    if (c.lastFilled.x >= 0) {
      EXPECT_EQ(Pixel(c.lastFilled.x, c.lastFilled.y), kRed) << c.color;
    }
    EXPECT_EQ(Pixel(c.firstEmpty.x, c.firstEmpty.y), 0u) << c.horizontal << " " << c.color;
    const RECT filled = progress.GetProgressPos();
    if (c.horizontal) {
      EXPECT_EQ(filled.right, (c.pos.right - c.pos.left) / 4);
    } else {
      EXPECT_EQ(filled.top, (c.pos.bottom - c.pos.top) * 3 / 4);
    }
  }
}

// The image is red then blue along the bar; a quarter of the bar is filled.
TEST_F(ProgressPaint, TheForeImageIsSqueezedIntoTheFillOrRevealedUnscaled) {
  dir_.WriteFile("resources/themes/default/across.png", SplitPng(40, 8, 20, false, kRed, kBlue));
  dir_.WriteFile("resources/themes/default/up.png", SplitPng(8, 40, 20, true, kRed, kBlue));
  struct Case {
    bool horizontal;
    bool stretch;
    std::vector<std::pair<POINT, uint32_t>> pixels;
  };
  const Case cases[] = {
      // Squeezed: both halves in the 10 filled columns.
      {true, true, {{{2, 4}, kRed}, {{8, 4}, kBlue}, {{11, 4}, 0u}}},
      // Revealed: the image's own first 10 columns, all red.
      {true, false, {{{2, 4}, kRed}, {{8, 4}, kRed}, {{11, 4}, 0u}}},
      // Vertical, the bottom 10 rows filled.
      {false, true, {{{4, 31}, kRed}, {{4, 38}, kBlue}, {{4, 29}, 0u}}},
      {false, false, {{{4, 31}, kBlue}, {{4, 38}, kBlue}, {{4, 29}, 0u}}},
  };
  for (const Case& c : cases) {
    Progress progress;
    progress.SetPos(c.horizontal ? RECT{0, 0, 40, 8} : RECT{0, 0, 8, 40});
    progress.SetHorizontal(c.horizontal);
    progress.SetStretchForeImage(c.stretch);
    progress.SetAttribute(L"progressimage", c.horizontal ? L"across.png" : L"up.png");
    progress.SetValue(25);
    Paint(progress);
    for (const auto& [point, expected] : c.pixels) {
      EXPECT_EQ(Pixel(point.x, point.y), expected)
          << "horizontal " << c.horizontal << " stretch " << c.stretch << " at " << point.x << ","
          << point.y;
    }
  }
}

TEST_F(ProgressPaint, ClearImageCachesDropsTheDecodedForeImage) {
  dir_.WriteFile("resources/themes/default/across.png", SplitPng(40, 8, 20, false, kRed, kBlue));
  Progress progress;
  progress.SetPos(RECT{0, 0, 40, 8});
  progress.SetAttribute(L"progressimage", L"file='across.png' fade='255'");
  progress.SetValue(100);
  Paint(progress);
  EXPECT_EQ(Pixel(30, 4), kBlue);
  dir_.WriteFile("resources/themes/default/across.png", SplitPng(40, 8, 40, false, kRed, kBlue));
  progress.ClearImageCaches();
  GlobalResources::Shutdown();  // nor may the shared image cache keep it
  Start();
  Paint(progress);
  EXPECT_EQ(Pixel(30, 4), kRed);
}

// A 40 x 40 ring of width 4 around (20.5, 20.5), radius 17: its pixel at 45 degrees in each
// quarter, clockwise from the top right.
const POINT kQuarters[] = {{32, 8}, {32, 32}, {8, 32}, {8, 8}};

TEST_F(ProgressPaint, TheRingShowsTheValueAsAnArcFromTwelveOClock) {
  struct Case {
    double value;
    bool clockwise;
    const char* red;  // per quarter: r red arc, b background ring
  };
  const Case cases[] = {
      {0, true, "bbbb"},  {25, true, "rbbb"},  {25, false, "bbbr"},
      {50, true, "rrbb"}, {75, false, "brrr"}, {100, true, "rrrr"},
  };
  for (const Case& c : cases) {
    CircleProgress circle;
    circle.SetPos(RECT{0, 0, 40, 40});
    circle.SetAttribute(L"circlewidth", L"4");
    circle.SetAttribute(L"bgcolor", L"blue");
    circle.SetAttribute(L"fgcolor", L" red");
    circle.SetAttribute(L"clockwise", c.clockwise ? L"true" : L"false");
    circle.SetValue(c.value);
    Paint(circle);
    for (int q = 0; q < 4; ++q) {
      const POINT p = kQuarters[q];
      const bool red = c.red[q] == 'r';
      EXPECT_EQ(Reddish(p.x, p.y), red) << c.value << " " << c.clockwise << " quarter " << q;
      EXPECT_EQ(Bluish(p.x, p.y), !red) << c.value << " " << c.clockwise << " quarter " << q;
    }
    EXPECT_EQ(Pixel(20, 20), 0u);  // the middle stays empty
  }

  CircleProgress flat;
  flat.SetPos(RECT{0, 0, 40, 40});
  flat.SetAttribute(L"circlewidth", L"4");
  flat.SetAttribute(L"bgcolor", L"blue");
  flat.SetAttribute(L"circular", L"false");
  Paint(flat);
  EXPECT_EQ(Pixel(32, 8), 0u);
}

TEST_F(ProgressPaint, AGradientRunsFromTheForegroundAtTheTopToTheGradientColourAtTheBottom) {
  for (const bool gradient : {false, true}) {
    CircleProgress circle;
    circle.SetPos(RECT{0, 0, 40, 40});
    circle.SetAttribute(L"circlewidth", L"4");
    circle.SetAttribute(L"fgcolor", L"red");
    if (gradient) {
      circle.SetAttribute(L"gradientcolor", L"blue");
    }
    circle.SetValue(100);
    Paint(circle);
    EXPECT_TRUE(Reddish(20, 4)) << gradient;
    EXPECT_EQ(Bluish(20, 36), gradient);
  }
}

// An indicator file of 6 x 4 with a red top-left pixel and green elsewhere.
std::string MarkerPng() {
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 24; ++i) {
    rgba.insert(rgba.end(), {static_cast<uint8_t>(i == 0 ? 255 : 0),
                             static_cast<uint8_t>(i == 0 ? 0 : 255), 0, 255});
  }
  const fixtures::Bytes png = fixtures::EncodePng(6, 4, PNG_FORMAT_RGBA, rgba.data());
  return std::string(png.begin(), png.end());
}

TEST_F(ProgressPaint, TheIndicatorIsTurnedToTheRingAndCarriedToTheArcsEnd) {
  dir_.WriteFile("marker.png", MarkerPng());
  const auto pixelOf = [](const Gdiplus::Image* image, int x, int y) {
    return const_cast<Gdiplus::Image*>(image)->CurrentPixels()->PixelAt(x, y);
  };

  CircleProgress circle;
  circle.SetAttribute(L"indicator", L"missing.png");
  EXPECT_EQ(circle.GetIndicator(), nullptr);
  circle.SetAttribute(L"indicator", L"marker.png");
  const Gdiplus::Image* indicator = circle.GetIndicator();
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->GetWidth(), 4u);  // a quarter turn clockwise
  EXPECT_EQ(indicator->GetHeight(), 6u);
  EXPECT_EQ(pixelOf(indicator, 3, 0), kRed);
  circle.SetAttribute(L"clockwise", L"false");  // turned round: 270 degrees from the file
  EXPECT_EQ(pixelOf(indicator, 0, 5), kRed);

  CircleProgress counter;
  counter.SetAttribute(L"clockwise", L"false");
  counter.SetIndicator(L"marker.png");
  ASSERT_NE(counter.GetIndicator(), nullptr);
  EXPECT_EQ(pixelOf(counter.GetIndicator(), 0, 5), kRed);

  // Drawn on the top of the ring and turned with the sweep; pens of colour 0 draw nothing.
  const struct {
    double value;
    POINT inked, empty;
  } cases[] = {{0, {20, 2}, {37, 20}}, {25, {37, 20}, {20, 2}}, {50, {20, 37}, {37, 20}}};
  for (const auto& c : cases) {
    CircleProgress ring;
    ring.SetPos(RECT{0, 0, 40, 40});
    ring.SetIndicator(L"marker.png");
    ring.SetValue(c.value);
    Paint(ring);
    EXPECT_GT(Pixel(c.inked.x, c.inked.y) >> 24, 128u) << c.value;
    EXPECT_EQ(Pixel(c.empty.x, c.empty.y), 0u) << c.value;
    ring.ClearImageCaches();
    EXPECT_NE(ring.GetIndicator(), nullptr);  // kept: it would not be loaded again
  }
}

// The window's skin folder is "form" below the theme's resource path.
using CircleInWindow = ControlWindowFixture<Box>;

TEST_F(CircleInWindow, ARelativeIndicatorIsAlsoLookedForInTheWindowsSkinFolder) {
  dir_.WriteFile("resources/themes/default/form/marker.png", MarkerPng());
  CircleProgress detached;
  detached.SetIndicator(L"marker.png");
  EXPECT_EQ(detached.GetIndicator(), nullptr);

  window_->SetResourcePath(L"form");
  CircleProgress* raw = Place(std::make_unique<CircleProgress>());
  raw->SetIndicator(L"marker.png");
  ASSERT_NE(raw->GetIndicator(), nullptr);
  EXPECT_EQ(raw->GetIndicator()->GetHeight(), 6u);
}

}  // namespace
}  // namespace ui
