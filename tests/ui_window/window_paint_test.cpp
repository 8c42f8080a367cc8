/*
 * Checks what a window really puts on its surface: the tests build a PlainWindow with a small
 * control tree, force a paint and compare single pixels. The fixture prepares the skin folder and
 * registers the named colours that the trees refer to. Painted() makes layout and paint run before
 * it returns a copy of the pixels, so the expectations can follow at once. Layered windows also go
 * through a show fade, which the tests drive by polling the window's timers at chosen times and
 * then pumping messages.
 */
#include <gtest/gtest.h>

#include "platform/surface.h"
#include "platform/window_surface.h"
#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/png_fixture.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

class WindowPaint : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    // The values are 0xAARRGGBB: paint_red and paint_blue are opaque, paint_glass is red with
    // alpha 0x80, about half.
    GlobalResources::SetTextColor(L"paint_red", 0xFFFF0000);
    GlobalResources::SetTextColor(L"paint_blue", 0xFF0000FF);
    GlobalResources::SetTextColor(L"paint_glass", 0x80FF0000);
  }
  // Paints the window now and copies its pixels.
  platform::Surface Painted(PlainWindow& window) {
    window.ShowWindow(true, false);
    // UpdateWindow sends WM_PAINT only if there is an invalid area, and sends it straight to the
    // window procedure, so the paint is over when it returns.
    InvalidateRect(window.GetHWND(), nullptr, FALSE);
    UpdateWindow(window.GetHWND());
    platform::Surface surface;
    // An ASSERT_ macro returns without a value, so it can't be used in a function that returns a
    // surface.
    EXPECT_TRUE(platform::CopyWindowSurface(window.GetHWND(), &surface));
    return surface;
  }
};

TEST_F(WindowPaint, TheRootIsArrangedToTheClientAreaAndPaintedIntoTheSurface) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 100, 80}));
  auto* root = new Box;
  root->SetAttribute(L"bkcolor", L"paint_red");
  root->SetAttribute(L"bordercolor", L"paint_blue");
  root->SetAttribute(L"bordersize", L"2");
  ASSERT_TRUE(window.AttachRootControl(root));
  const platform::Surface surface = Painted(window);
  EXPECT_TRUE(SameRect(root->GetPos(true), RECT{0, 0, 100, 80}));
  EXPECT_FALSE(window.IsArrangePending());
  // The border is 2 pixels wide and covers columns 0 and 1, so both corners are blue, while the
  // centre and column 3 show the background.
  EXPECT_EQ(surface.PixelAt(50, 40), 0xFFFF0000u);
  EXPECT_EQ(surface.PixelAt(0, 0), 0xFF0000FFu);
  EXPECT_EQ(surface.PixelAt(99, 79), 0xFF0000FFu);
  EXPECT_EQ(surface.PixelAt(3, 40), 0xFFFF0000u);
}

// The first paint starts the show fade: the window's opacity rises from 0 to 255 over 250 ms
// while each pixel keeps its own alpha.
TEST_F(WindowPaint, ALayeredWindowFadesInAndKeepsItsPerPixelAlpha) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 60, 40}, true));
  window.GetShadow().SetAttached(false);  // with a shadow the content is made opaque
  auto* root = new Box;
  root->SetAttribute(L"bkcolor", L"paint_glass");
  ASSERT_TRUE(window.AttachRootControl(root));
  // At opacity 0 the copied pixel is zero in all four channels, although the root has already been
  // painted.
  EXPECT_EQ(Painted(window).PixelAt(30, 20), 0u);
  EXPECT_EQ(window.GetWindowAlpha(), 0);

  // Half of the 250 ms. The opacity is only required to lie strictly between the ends, and the
  // pixel is then checked against the value actually reached.
  window.timers().PollAt(125);
  PumpMessages();  // the fade posts WM_PAINT for a layered window
  const int halfway = window.GetWindowAlpha();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 255);
  platform::Surface surface;
  ASSERT_TRUE(platform::CopyWindowSurface(window.GetHWND(), &surface));
  // The window's opacity scales the pixel's alpha: at an opacity of 127 it is 128 * 127 / 255,
  // about 63. The tolerance covers rounding.
  EXPECT_NEAR(static_cast<int>(surface.PixelAt(30, 20) >> 24), 0x80 * halfway / 255, 2);

  window.timers().PollAt(250);
  PumpMessages();
  EXPECT_EQ(window.GetWindowAlpha(), 255);
  EXPECT_EQ(window.timers().poll().runningId, 0u);  // the fade's timer is gone
  ASSERT_TRUE(platform::CopyWindowSurface(window.GetHWND(), &surface));
  const uint32_t pixel = surface.PixelAt(30, 20);
  EXPECT_NEAR(static_cast<int>(pixel >> 24), 0x80, 1);
  // Premultiplied means the colour is stored times its alpha: 0xFF * 0x80 / 255 gives 0x80.
  EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0x80, 1);  // premultiplied red
  EXPECT_EQ(pixel & 0xFFFF, 0u);
}

TEST_F(WindowPaint, AnAutoSizedRootSizesTheWindowBeforeThePaint) {
  // The file goes into the default theme's folder, where the bare name in bkimage is looked up.
  dir_.WriteFile("resources/themes/default/panel.png", SolidPng(30, 20, 0xFF00FF00));  // green
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{5, 6, 200, 200}));
  auto* root = new Control;  // sized by its image
  root->SetAttribute(L"width", L"auto");
  root->SetAttribute(L"height", L"auto");
  // The image is 30 x 20, so the width becomes 30 and the minimum raises the height from 20 to 25.
  root->SetAttribute(L"minheight", L"25");
  root->SetAttribute(L"bkimage", L"panel.png");
  ASSERT_TRUE(window.AttachRootControl(root));
  const platform::Surface surface = Painted(window);
  RECT rect{};
  GetWindowRect(window.GetHWND(), &rect);
  // The window keeps its top left corner and takes the root's size: 5 + 30 = 35 and 6 + 25 = 31.
  EXPECT_TRUE(SameRect(rect, RECT{5, 6, 35, 31}));
  EXPECT_TRUE(SameRect(root->GetPos(true), RECT{0, 0, 30, 25}));
  EXPECT_EQ(surface.PixelAt(10, 10), 0xFF00FF00u);
}

TEST_F(WindowPaint, OnlyTheInvalidAreaOfAnOpaqueWindowIsCopied) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 40, 40}));
  auto* root = new Box;
  root->SetAttribute(L"bkcolor", L"paint_red");
  ASSERT_TRUE(window.AttachRootControl(root));
  Painted(window);
  root->SetAttribute(L"bkcolor", L"paint_blue");  // invalidates the whole root
  // Clears the invalid area left by the colour change. Without this the whole window would be
  // repainted and the pixel at 20,20 would turn blue too.
  ValidateRect(window.GetHWND(), nullptr);
  const RECT part{0, 0, 10, 10};
  InvalidateRect(window.GetHWND(), &part, FALSE);
  UpdateWindow(window.GetHWND());
  platform::Surface surface;
  ASSERT_TRUE(platform::CopyWindowSurface(window.GetHWND(), &surface));
  // The first pixel lies in the 10 x 10 part, the second outside it, where the red of the first
  // paint must still stand.
  EXPECT_EQ(surface.PixelAt(5, 5), 0xFF0000FFu);
  EXPECT_EQ(surface.PixelAt(20, 20), 0xFFFF0000u);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST_F(WindowPaint, ABoxPaintsItsVisibleChildrenInOrderLaterOnesOnTop) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 60, 40}));
  auto* root = new Box;
  for (const wchar_t* color : {L"paint_red", L"paint_blue", L"paint_glass"}) {
    auto* child = new Control;
    child->SetAttribute(L"bkcolor", color);
    root->Add(child);
  }
  root->GetItemAt(2)->SetVisible(false);
  // The left margin of 30 moves the blue child off the left half, so x 10 shows the red child and
  // x 40 the blue one. If the hidden glass child were painted, it would mix red into the blue.
  root->GetItemAt(1)->SetAttribute(L"margin", L"30,0,0,0");
  ASSERT_TRUE(window.AttachRootControl(root));
  const platform::Surface surface = Painted(window);
  EXPECT_EQ(surface.PixelAt(10, 20), 0xFFFF0000u);
  EXPECT_EQ(surface.PixelAt(40, 20),
            0xFF0000FFu);  // over the red one; the hidden one is not painted
}

TEST_F(WindowPaint, ALayeredWindowMakesTheRootsContentOpaqueByShadowOrAlphaFixBorder) {
  // The padding leaves the content area 10,10 to 50,30. An alpha-fix border of 5 shrinks the
  // opaque part to 15,15 to 45,25, so 12,12 is content but keeps its alpha of 0x80.
  struct Case {
    bool shadow;
    RECT alphaFix;
    bool boxRoot;
    POINT point;
    int alpha;
  };
  // A translucent root of 60 x 40 with padding 10 when it is a box.
  const Case cases[] = {
      {true, RECT{0, 0, 0, 0}, true, POINT{30, 20}, 0xFF},   // inside the content
      {true, RECT{0, 0, 0, 0}, true, POINT{3, 3}, 0x80},     // in the padding
      {true, RECT{0, 0, 0, 0}, false, POINT{30, 20}, 0x80},  // not a container: skipped
      {false, RECT{5, 5, 5, 5}, true, POINT{30, 20}, 0xFF},
      {false, RECT{5, 5, 5, 5}, true, POINT{12, 12}, 0x80},  // in the alpha-fix border
      {false, RECT{5, 5, 5, 5}, false, POINT{30, 20}, 0x80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shadow " << c.shadow << " box " << c.boxRoot << " at "
                                    << c.point.x << "," << c.point.y);
    // A new window for each case, because the fade belongs to the window's first paint.
    PlainWindow window;
    ASSERT_TRUE(window.CreateAt(RECT{0, 0, 60, 40}, true));
    window.GetShadow().SetAttached(c.shadow);
    window.SetAlphaFixCorner(c.alphaFix);
    Control* root = c.boxRoot ? new Box : new Control;
    root->SetAttribute(L"padding", L"10,10,10,10");
    root->SetAttribute(L"bkcolor", L"paint_glass");
    ASSERT_TRUE(window.AttachRootControl(root));
    // The copy is not needed here; the call makes the first paint, which starts the fade.
    Painted(window);
    window.timers().PollAt(250);  // the show fade ends
    PumpMessages();
    platform::Surface surface;
    ASSERT_TRUE(platform::CopyWindowSurface(window.GetHWND(), &surface));
    // With the fade over, the window's opacity no longer lowers the value, so the alpha read here
    // is that of the content itself.
    EXPECT_NEAR(static_cast<int>(surface.PixelAt(c.point.x, c.point.y) >> 24), c.alpha, 1);
  }
}

}  // namespace
}  // namespace ui
