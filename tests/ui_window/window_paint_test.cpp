#include <gtest/gtest.h>

#include "platform/surface.h"
#include "platform/window_surface.h"
#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/png_fixture.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"
#include "ui/window/global_resources.h"

namespace ui {
namespace {

class WindowPaint : public SkinFolderFixture {
 protected:
  void SetUp() override {
    SkinFolderFixture::SetUp();
    Start();
    GlobalResources::SetTextColor(L"paint_red", 0xFFFF0000);
    GlobalResources::SetTextColor(L"paint_blue", 0xFF0000FF);
    GlobalResources::SetTextColor(L"paint_glass", 0x80FF0000);
  }
  // Paints the window now and copies its pixels.
  platform::Surface Painted(PlainWindow& window) {
    window.ShowWindow(true, false);
    InvalidateRect(window.GetHWND(), nullptr, FALSE);
    UpdateWindow(window.GetHWND());
    platform::Surface surface;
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
  EXPECT_EQ(surface.PixelAt(50, 40), 0xFFFF0000u);
  EXPECT_EQ(surface.PixelAt(0, 0), 0xFF0000FFu);
  EXPECT_EQ(surface.PixelAt(99, 79), 0xFF0000FFu);
  EXPECT_EQ(surface.PixelAt(3, 40), 0xFFFF0000u);
}

TEST_F(WindowPaint, ALayeredWindowKeepsItsPerPixelAlpha) {
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 60, 40}, true));
  auto* root = new Box;
  root->SetAttribute(L"bkcolor", L"paint_glass");
  ASSERT_TRUE(window.AttachRootControl(root));
  const platform::Surface surface = Painted(window);
  const uint32_t pixel = surface.PixelAt(30, 20);
  EXPECT_NEAR(static_cast<int>(pixel >> 24), 0x80, 1);
  EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0x80, 1);  // premultiplied red
  EXPECT_EQ(pixel & 0xFFFF, 0u);
}

TEST_F(WindowPaint, AnAutoSizedRootSizesTheWindowBeforeThePaint) {
  dir_.WriteFile("resources/themes/default/panel.png", SolidPng(30, 20, 0xFF00FF00));  // green
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{5, 6, 200, 200}));
  auto* root = new Box;
  root->SetAttribute(L"width", L"auto");
  root->SetAttribute(L"height", L"auto");
  root->SetAttribute(L"minheight", L"25");
  root->SetAttribute(L"bkimage", L"panel.png");
  ASSERT_TRUE(window.AttachRootControl(root));
  const platform::Surface surface = Painted(window);
  RECT rect{};
  GetWindowRect(window.GetHWND(), &rect);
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
  ValidateRect(window.GetHWND(), nullptr);
  const RECT part{0, 0, 10, 10};
  InvalidateRect(window.GetHWND(), &part, FALSE);
  UpdateWindow(window.GetHWND());
  platform::Surface surface;
  ASSERT_TRUE(platform::CopyWindowSurface(window.GetHWND(), &surface));
  EXPECT_EQ(surface.PixelAt(5, 5), 0xFF0000FFu);
  EXPECT_EQ(surface.PixelAt(20, 20), 0xFFFF0000u);
}

}  // namespace
}  // namespace ui
