/*
 * Checks how the process-wide DpiScale turns logical pixels into device pixels and when it accepts
 * a new DPI. The awareness flag and the percentage live in a singleton that outlasts a test, so
 * the fixture puts both back to unaware and 100 before and after each one. A stub source answers
 * for the monitor, which lets the start-up scale be tested without a real screen.
 */
#include "ui/window/dpi_scale.h"

#include <gtest/gtest.h>

#include "ui/window/screen_dpi_source.h"

namespace ui {
namespace {

class DpiScaleTest : public ::testing::Test {
 protected:
  void SetUp() override { Set(false, 100); }
  void TearDown() override { Set(false, 100); }
  void Set(bool aware, int scale) {
    dpi_.SetAware(aware);
    dpi_.SetScale(scale);
  }
  DpiScale& dpi_ = DpiScale::GetInstance();
};

TEST_F(DpiScaleTest, ScalesIntegersRoundingHalfAwayFromZero) {
  struct Case {
    bool aware;
    int scale;
    int value;
    int scaled;
  };
  // 5 at 150 % is 7.5 and becomes 8, while -5 becomes -8. In the last row value times percentage
  // is 200000000000, too big for 32 bits, although the result fits.
  const Case cases[] = {
      {true, 150, 5, 8},    {true, 150, -2, -3},
      {true, 150, -5, -8},  {true, 125, 14, 18},
      {true, 125, 2, 3},    {true, 175, 0, 0},
      {true, 100, 7, 7},    {false, 150, 5, 5},
      {false, 200, -9, -9}, {true, 200, 1000000000, 2000000000},
  };
  for (const Case& c : cases) {
    Set(c.aware, c.scale);
    EXPECT_EQ(dpi_.ScaleInt(c.value), c.scaled) << c.scale << " " << c.value;
  }
}

TEST_F(DpiScaleTest, ScalesRectanglesByCornerAndSize) {
  Set(true, 150);
  RECT rect{10, 10, 20, 30};
  dpi_.ScaleRect(rect);
  EXPECT_EQ(rect.left, 15);
  EXPECT_EQ(rect.top, 15);
  EXPECT_EQ(rect.right, 30);
  EXPECT_EQ(rect.bottom, 45);
  // Odd corners: the size is scaled on its own, so a 1-pixel-wide rectangle stays 2 wide.
  RECT odd{1, 3, 2, 4};
  // Left 1.5 rounds to 2 and the width 1 also to 2, so right is 4. Scaling the right corner
  // directly would give 3.
  dpi_.ScaleRect(odd);
  EXPECT_EQ(odd.left, 2);
  EXPECT_EQ(odd.right, 4);
  EXPECT_EQ(odd.top, 5);
  EXPECT_EQ(odd.bottom, 7);
  POINT point{5, -2};
  dpi_.ScalePoint(point);
  EXPECT_EQ(point.x, 8);
  EXPECT_EQ(point.y, -3);

  Set(false, 150);
  RECT same{10, 10, 20, 30};
  dpi_.ScaleRect(same);
  EXPECT_EQ(same.right, 20);
  EXPECT_EQ(same.bottom, 30);
  POINT samePoint{5, -2};
  dpi_.ScalePoint(samePoint);
  EXPECT_EQ(samePoint.x, 5);
}

TEST_F(DpiScaleTest, TakesANewDpiOnlyWhenAware) {
  Set(true, 100);
  // The percentage is the DPI over 96: 120 gives 125 and 144 gives 150.
  dpi_.ApplyDpi(120);
  EXPECT_EQ(dpi_.GetScale(), 125);
  dpi_.ApplyDpi(144);
  EXPECT_EQ(dpi_.GetScale(), 150);
  Set(false, 100);
  dpi_.ApplyDpi(192);
  EXPECT_EQ(dpi_.GetScale(), 100);
}

class FixedDpiSource : public ScreenDpiSource {
 public:
  explicit FixedDpiSource(UINT dpi) : dpi_(dpi) {}
  UINT GetMonitorDpi(POINT point) const override {
    asked_ = point;
    return dpi_;
  }
  mutable POINT asked_{-1, -1};

 private:
  UINT dpi_;
};

TEST_F(DpiScaleTest, TakesTheStartUpScaleFromTheMonitorNearTheOrigin) {
  Set(true, 100);
  FixedDpiSource highDpi(144);
  dpi_.ApplyScreenDpi(highDpi);
  EXPECT_EQ(dpi_.GetScale(), 150);
  EXPECT_EQ(highDpi.asked_.x, 1);
  EXPECT_EQ(highDpi.asked_.y, 1);
  // An unknown DPI counts as 96.
  dpi_.ApplyScreenDpi(FixedDpiSource(0));
  EXPECT_EQ(dpi_.GetScale(), 100);
  Set(false, 100);
  dpi_.ApplyScreenDpi(FixedDpiSource(192));
  EXPECT_EQ(dpi_.GetScale(), 100);
}

}  // namespace
}  // namespace ui
